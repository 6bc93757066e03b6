#include "platform/gui/DesktopLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

namespace {
QUrl ToUrl(const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    if (url.isValid() && url.scheme().size() > 1) return url;  // "C:" is no scheme
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}
}  // namespace

bool DesktopLauncher::OpenDocument(const QString& pathOrUrl) {
    return QDesktopServices::openUrl(ToUrl(pathOrUrl));
}

bool DesktopLauncher::StartTextEditor(const QString& file) {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"VISUAL", "EDITOR"}) {
        // The variable may carry options ("code -w"): split it, but the file stays one argument.
        QStringList command = QProcess::splitCommand(env.value(var));
        if (command.isEmpty()) continue;
        const QString program = command.takeFirst();
        if (QProcess::startDetached(program, command << file)) return true;
    }
    return OpenDocument(file);
}

// The program's help names ("ZEV.HLP", "ZEV V2.HLP") stand for our own pages, which the
// build puts in "help" beside them.
bool DesktopLauncher::OpenHelp(const QString& helpFile) {
    const QFileInfo info(helpFile);
    if (info.suffix().compare("hlp", Qt::CaseInsensitive) != 0) return OpenDocument(helpFile);
    const QString page = info.dir().filePath("help/index.html");
    return QFileInfo::exists(page) && OpenDocument(page);
}

void DesktopLauncher::StopSound() {
    if (sound_) sound_->stop();
}

bool DesktopLauncher::PlaySound(const QString& wavFile) {
    if (!QFileInfo::exists(wavFile)) return false;
    sound_ = std::make_unique<QSoundEffect>();
    sound_->setSource(QUrl::fromLocalFile(wavFile));
    sound_->play();
    return true;
}
