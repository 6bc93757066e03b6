/*
 * Looks up each desktop database tool on PATH and starts it detached, so a tool that is not
 * installed is skipped and a slow one never blocks the caller.
 */
#include "platform/DesktopTools.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

void SystemDesktopTools::Run(const QString& program, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(program);
    if (!path.isEmpty()) QProcess::startDetached(path, args);
}

void NotifyAssocChanged(DesktopTools& tools, const QString& dataHome) {
    tools.Run("update-mime-database", {QDir(dataHome).filePath("mime")});
    tools.Run("update-desktop-database", {QDir(dataHome).filePath("applications")});
}
