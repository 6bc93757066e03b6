#pragma once
// Hands files and addresses to the desktop: documents and web pages open with their
// handler, missions with the user's text editor, help pages with the help viewer, and
// ".wav" sounds play in-process. Each returns false when nothing could take the job.
// The real one is platform/gui/DesktopLauncher; tests use RecordingLauncher.
#include <QString>
#include <QStringList>

class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenDocument(const QString& pathOrUrl) = 0;
    virtual bool StartTextEditor(const QString& file) = 0;
    virtual bool OpenHelp(const QString& helpFile) = 0;
    virtual bool PlaySound(const QString& wavFile) = 0;
    // Stops a sound that PlaySound started; nothing happens when none plays.
    virtual void StopSound() = 0;
};

// Records every request and answers with `result`.
class RecordingLauncher : public Launcher {
public:
    bool result = true;
    QStringList calls;  // "open:<x>", "edit:<x>", "help:<x>", "play:<x>", "stop"

    bool OpenDocument(const QString& x) override {
        calls << "open:" + x;
        return result;
    }
    bool StartTextEditor(const QString& x) override {
        calls << "edit:" + x;
        return result;
    }
    bool OpenHelp(const QString& x) override {
        calls << "help:" + x;
        return result;
    }
    bool PlaySound(const QString& x) override {
        calls << "play:" + x;
        return result;
    }
    void StopSound() override { calls << "stop"; }
};
