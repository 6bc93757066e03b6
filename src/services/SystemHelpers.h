#pragma once
// System texts for the start-up log, and the desktop hand-off with its message.
#include <QString>

class Launcher;
class Prompts;

// The operating system's name and version.
QString GetWindowsVersion();
// The system locale's text for a locale item; item 2 is the language's name. "" otherwise.
QString GetLocaleString(int localeItem);

// Opens a document or web address with the desktop's handler; when nothing can, says
// "No program assocationed in Windows!".
void OpenWithAssociatedProgram(const QString& target, Launcher& launcher, Prompts& prompts);
// Opens the program's help pages for a help file's name; says so when nothing can.
void ShowHelpFile(const QString& helpFile, Launcher& launcher, Prompts& prompts);
// Opens a file in the user's text editor; says so when no editor can be started.
void OpenInTextEditor(const QString& file, Launcher& launcher, Prompts& prompts);
// Plays a sound with the desktop's player; says so when there is none.
void PlayWithDesktop(const QString& file, Launcher& launcher, Prompts& prompts);
