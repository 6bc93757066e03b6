#pragma once
// The desktop's handlers: QDesktopServices for documents, web pages and help pages,
// the user's editor ($VISUAL, $EDITOR) started with an argument list (never a shell),
// and ".wav" sounds played by SoundPlayer: PlaySound returns at once, true when the name
// is a regular file, and the sound plays once it is read.
#include <functional>

#include "platform/Launcher.h"
#include "platform/gui/SoundPlayer.h"

class DesktopLauncher : public Launcher {
public:
    bool OpenDocument(const QString& pathOrUrl) override;
    bool StartTextEditor(const QString& file) override;
    bool OpenHelp(const QString& helpFile) override;
    bool PlaySound(const QString& wavFile) override;
    void StopSound() override;

private:
    SoundPlayer sound_;
};

// The full path of an installed program, "" when there is none (QStandardPaths in use).
using FindProgram = std::function<QString(const QString& name)>;

// True for an editor that draws in a terminal (vi, nano, ...), known by name or by its
// desktop entry's "Terminal=true".
bool IsTerminalEditor(const QString& program);

// The program and arguments that open file in the editor that VISUAL, else EDITOR, names.
// A terminal editor runs inside a terminal emulator; without one it is not chosen, nor is
// a program that is not installed. Empty when no editor is left: the desktop's handler
// is the next choice.
QStringList EditorCommand(const QString& visual, const QString& editor, const QString& file,
                          const FindProgram& find);
