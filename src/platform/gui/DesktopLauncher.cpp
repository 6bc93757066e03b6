/*
 * Hands documents, URLs and help pages to QDesktopServices and starts the user's editor directly
 * from an argument list. EditorCommand tries VISUAL, then EDITOR, resolving each program through
 * the FindProgram it is given, and puts a terminal editor after the first terminal emulator found.
 * StartTextEditor falls back to the desktop's handler when no command is built or the start fails.
 * Sounds go to the SoundPlayer member.
 */
#include "platform/gui/DesktopLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {
QUrl ToUrl(const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    // A relative path or "C:\x" has no scheme of two or more letters and becomes a file URL of its
    // absolute path.
    if (url.isValid() && url.scheme().size() > 1) return url;  // "C:" is no scheme
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}
}  // namespace

bool DesktopLauncher::OpenDocument(const QString& pathOrUrl) {
    return QDesktopServices::openUrl(ToUrl(pathOrUrl));
}

bool IsTerminalEditor(const QString& program) {
    static const QStringList known = {
        "vi",    "vim", "nvim", "view",  "vim.basic", "vim.tiny", "nano",
        "pico",  "ed",  "ex",   "joe",   "jed",       "ne",       "mcedit",
        "micro", "kak", "hx",   "helix", "emacs-nox", "mg",       "zile"};
    // Only the file name counts, so "/usr/bin/vim" matches "vim".
    const QString name = QFileInfo(program).fileName();
    if (known.contains(name)) return true;
    // Otherwise the program's .desktop entry in the applications folders decides; with no entry it
    // counts as a graphical editor.
    const QString entry =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name + ".desktop");
    if (entry.isEmpty()) return false;
    QSettings desktop(entry, QSettings::IniFormat);
    return desktop.value("Desktop Entry/Terminal")
               .toString()
               .compare("true", Qt::CaseInsensitive) == 0;
}

namespace {
// A terminal emulator and the option after which it takes the program to run.
QStringList TerminalCommand(const FindProgram& find) {
    static const QList<std::pair<const char*, const char*>> terminals = {
        {"x-terminal-emulator", "-e"},
        {"gnome-terminal", "--"},
        {"konsole", "-e"},
        {"xfce4-terminal", "-x"},
        {"mate-terminal", "-x"},
        {"alacritty", "-e"},
        {"xterm", "-e"}};
    // The list's order is the preference: the first installed terminal wins.
    for (const auto& [name, option] : terminals) {
        const QString path = find(name);
        if (!path.isEmpty()) return {path, option};
    }
    return {};
}
}  // namespace

QStringList EditorCommand(const QString& visual, const QString& editor, const QString& file,
                          const FindProgram& find) {
    for (const QString& variable : {visual, editor}) {
        // The variable may carry options ("code -w"): split it, but the file stays one argument.
        QStringList command = QProcess::splitCommand(variable);
        // An empty variable splits into no words and is skipped.
        if (command.isEmpty()) continue;
        const QString program = find(command.first());
        if (program.isEmpty()) continue;
        // The resolved full path replaces the name; IsTerminalEditor then judges by its file name.
        command.first() = program;
        command << file;
        if (!IsTerminalEditor(program)) return command;
        const QStringList terminal = TerminalCommand(find);
        // A terminal editor without a terminal falls through to the next variable: VISUAL="vim"
        // and EDITOR="myedit -w" with no terminal installed give the myedit path, "-w" and file.
        if (!terminal.isEmpty()) return terminal + command;
    }
    return {};
}

bool DesktopLauncher::StartTextEditor(const QString& file) {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList command =
        EditorCommand(env.value("VISUAL"), env.value("EDITOR"), file,
                      [](const QString& name) { return QStandardPaths::findExecutable(name); });
    if (!command.isEmpty()) {
        // The first element is the program; the rest, file last, are its arguments.
        const QString program = command.takeFirst();
        if (QProcess::startDetached(program, command)) return true;
    }
    return OpenDocument(file);
}

// The program's help names ("ZEV.HLP", "ZEV V2.HLP") stand for our own pages, which the
// build puts in "help" beside them.
bool DesktopLauncher::OpenHelp(const QString& helpFile) {
    const QFileInfo info(helpFile);
    // A name not ending in "hlp" (any case) is opened as it stands.
    if (info.suffix().compare("hlp", Qt::CaseInsensitive) != 0) return OpenDocument(helpFile);
    const QString page = info.dir().filePath("help/index.html");
    // When the page is absent, nothing opens and false is returned.
    return QFileInfo::exists(page) && OpenDocument(page);
}

void DesktopLauncher::StopSound() { sound_.Stop(); }

// True means loading began, not that the sound plays.
bool DesktopLauncher::PlaySound(const QString& wavFile) { return sound_.Play(wavFile); }
