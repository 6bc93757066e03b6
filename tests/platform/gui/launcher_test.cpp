// The editor that "View in Notepad" starts: VISUAL before EDITOR, options kept, the file
// one argument; a terminal editor inside a terminal emulator, or passed over.
#include <gtest/gtest.h>

#include <QSet>

#include "TestKit.h"
#include "platform/gui/DesktopLauncher.h"

namespace {
FindProgram Installed(const QStringList& names) {
    return [names](const QString& name) {
        if (name.startsWith('/')) return names.contains(name.section('/', -1)) ? name : QString();
        return names.contains(name) ? "/usr/bin/" + name : QString();
    };
}

TEST(EditorCommand, ChoosesAnEditorThatCanShowItself) {
    TestEnv env;  // a desktop entry of our own marks "fullscreen-ed" a terminal program
    env.WriteFile("data/applications/fullscreen-ed.desktop",
                  "[Desktop Entry]\nType=Application\nName=FS\nExec=fullscreen-ed %f\nTerminal=true\n");
    // The comma and blanks test that the file stays one argument.
    const QString file = "/m/Ops, 1943/a b.mis";
    struct Row {
        const char* name;
        QString visual, editor;
        QStringList installed;
        QStringList expected;
    };
    // An empty expected list means that no command is built.
    const QList<Row> rows = {
        {"gui_editor_with_options", "", "gedit --new-window", {"gedit"},
         {"/usr/bin/gedit", "--new-window", file}},
        {"visual_before_editor", "kate", "gedit", {"gedit", "kate"}, {"/usr/bin/kate", file}},
        {"terminal_editor_in_a_terminal", "", "vi", {"vi", "xterm"},
         {"/usr/bin/xterm", "-e", "/usr/bin/vi", file}},
        {"debian_terminal_first", "", "nano", {"nano", "xterm", "x-terminal-emulator"},
         {"/usr/bin/x-terminal-emulator", "-e", "/usr/bin/nano", file}},
        {"terminal_editor_without_terminal_is_passed_over", "vim", "gedit", {"vim", "gedit"},
         {"/usr/bin/gedit", file}},
        {"only_a_terminal_editor_and_no_terminal", "", "vi", {"vi"}, {}},
        {"terminal_by_its_desktop_entry", "", "fullscreen-ed", {"fullscreen-ed"}, {}},
        {"absolute_path", "", "/opt/bin/vi", {"vi", "konsole"},
         {"/usr/bin/konsole", "-e", "/opt/bin/vi", file}},
        {"not_installed", "", "notepad.exe", {"xterm"}, {}},
        {"nothing_set", "", "", {"gedit"}, {}},
    };
    // Each row gets its own finder, built from that row's installed list.
    for (const Row& row : rows) {
        EXPECT_EQ(EditorCommand(row.visual, row.editor, file, Installed(row.installed)), row.expected)
            << row.name;
    }
}
}  // namespace
