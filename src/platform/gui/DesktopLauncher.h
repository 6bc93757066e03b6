#pragma once
// The desktop's handlers: QDesktopServices for documents, web pages and help pages,
// the user's editor ($VISUAL, $EDITOR) started with an argument list (never a shell),
// and QSoundEffect for ".wav" sounds. No sound device is not an error.
#include <QObject>
#include <QSoundEffect>
#include <memory>

#include "platform/Launcher.h"

class DesktopLauncher : public Launcher {
public:
    bool OpenDocument(const QString& pathOrUrl) override;
    bool StartTextEditor(const QString& file) override;
    bool OpenHelp(const QString& helpFile) override;
    bool PlaySound(const QString& wavFile) override;
    void StopSound() override;

private:
    std::unique_ptr<QSoundEffect> sound_;
};
