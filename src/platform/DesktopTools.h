#pragma once
// The desktop's database tools that pick up a changed file association (on Windows the
// shell is told with SHChangeNotify). A tool that is not installed is skipped: the
// association still works once the desktop rescans. Tests hand in a recorder.
#include <QString>
#include <QStringList>

class DesktopTools {
public:
    virtual ~DesktopTools() = default;
    // Starts program with args when it is installed; never through a shell.
    virtual void Run(const QString& program, const QStringList& args) = 0;
};

// Looks the tool up on PATH and starts it detached, so a slow rescan never holds up the
// window.
class SystemDesktopTools : public DesktopTools {
public:
    void Run(const QString& program, const QStringList& args) override;
};

// Tells the desktop that the association under dataHome (the user's data folder)
// changed: rebuilds its MIME database and its desktop-entry cache.
void NotifyAssocChanged(DesktopTools& tools, const QString& dataHome);
