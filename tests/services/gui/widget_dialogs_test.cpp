/*
 * Drives the file, folder and colour dialogs of WidgetDialogs as a user would, by scheduling an
 * answer that runs inside the dialog's own modal loop. AnswerNext posts a zero-delay timer before
 * the blocking Show call. Once that call's loop runs, the timer waits for a dialog of the expected
 * type, reads its settings and accepts or rejects it, and the test then checks what the Show call
 * returned. The colour tests also check ColorRef conversion both ways and the lookup of system
 * colours.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QListView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "TestKit.h"
#include "services/gui/Colors.h"
#include "services/gui/WidgetDialogs.h"

namespace {

// Pumps events in 20 ms slices until done returns true or ms milliseconds pass, and returns false
// on time-out so callers can give up instead of hanging.
bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs answer on the next modal dialog of type T once it is shown.
template <typename T>
void AnswerNext(std::function<void(T*)> answer) {
    // A zero-delay timer fires only once an event loop runs, here the one the blocking Show call
    // starts, so the answer must be queued before that call.
    QTimer::singleShot(0, [answer] {
        T* dialog = nullptr;
        // The assignment inside the predicate keeps the dialog that was found, already cast to T,
        // for the answer.
        if (WaitFor([&] { return (dialog = qobject_cast<T*>(QApplication::activeModalWidget())); }))
            answer(dialog);
        else if (auto* stuck = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            stuck->reject();  // never leave a test hanging in a dialog it did not expect

    });
}

// As the user types a name into the dialog's name box.
void TypeFileName(QFileDialog* dialog, const QString& name) {
    // Looks up the widget dialog's name box by its object name; if no such child exists, nothing
    // is typed.
    if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
}

int VisibleRows(QFileDialog* dialog) {
    auto* view = dialog->findChild<QListView*>("listView");
    // Returns -1 when the list view is absent, so a failed lookup never equals an expected count.
    return view ? view->model()->rowCount(view->rootIndex()) : -1;
}

TEST(WidgetDialogs, OpenShowsCallersFolderAndFilterWithoutLetterCase) {
    TestEnv env;
    const QString folder = env.MakeFolder("sounds");
    env.WriteFile("sounds/a.WAV", "x");
    env.WriteFile("sounds/b.wav", "x");
    env.WriteFile("sounds/c.txt", "x");
    WidgetDialogs dialogs;
    QString title, directory;
    QStringList filters;
    bool hidden = false;
    int rows = -1;
    AnswerNext<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        directory = d->directory().absolutePath();
        filters = d->nameFilters();
        hidden = d->testOption(QFileDialog::HideNameFilterDetails);
        // The file model fills the list asynchronously, so the count is read only after waiting up
        // to 3 s for the two matching files.
        WaitFor([&] { return VisibleRows(d) == 2; }, 3000);
        rows = VisibleRows(d);
        TypeFileName(d, "a.WAV");
        static_cast<QDialog*>(d)->accept();
    });
    const QStringList chosen = dialogs.ShowOpen("Choose sound file to copy",
                                                "Sound file (*.wav)|*.wav", folder, false);
    EXPECT_EQ(chosen, QStringList{folder + "/a.WAV"});
    EXPECT_EQ(title, "Choose sound file to copy");
    EXPECT_EQ(directory, folder);
    // The "|" filter text becomes a Qt name filter in which each letter of the pattern is a
    // bracket of both cases, so a.WAV matches *.wav.
    EXPECT_EQ(filters, QStringList{"Sound file (*.wav) (*.[wW][aA][vV])"});
    EXPECT_TRUE(hidden);
    EXPECT_EQ(rows, 2);  // a.WAV and b.wav, not c.txt

    AnswerNext<QFileDialog>([](QFileDialog* d) { d->reject(); });
    // A rejected dialog yields an empty list, even with multiple selection (the last argument)
    // turned on.
    EXPECT_TRUE(dialogs.ShowOpen("t", "", folder, true).isEmpty());
}

TEST(WidgetDialogs, SaveAsksBeforeReplacingAFile) {
    TestEnv env;
    const QString target = env.WriteFile("m/a.mis", "x");
    WidgetDialogs dialogs;
    bool asked = false;
    AnswerNext<QFileDialog>([&](QFileDialog* d) {
        EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
        // The overwrite question is a nested modal box; its answer is queued here, so it runs once
        // accepting the file dialog opens the box.
        AnswerNext<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        });
        // Accepting without typing keeps the default name, which is the existing target file, and
        // this raises the replace question.
        static_cast<QDialog*>(d)->accept();  // the default name, an existing file
    });
    EXPECT_EQ(dialogs.ShowSave("SaveAs", target, "Mission Files |*.mis", env.Path("m")), target);
    EXPECT_TRUE(asked);

    AnswerNext<QFileDialog>([](QFileDialog* d) { d->reject(); });
    // Cancelling returns an empty string.
    EXPECT_EQ(dialogs.ShowSave("SaveAs", target, "Mission Files |*.mis", env.Path("m")), "");
}

TEST(WidgetDialogs, FolderAndColor) {
    TestEnv env;
    const QString folder = env.MakeFolder("games/IL2");
    WidgetDialogs dialogs;
    bool readOnly = false;
    AnswerNext<QFileDialog>([&](QFileDialog* d) {
        // The folder dialog must be opened with the ReadOnly option set.
        readOnly = d->testOption(QFileDialog::ReadOnly);
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(dialogs.ShowFolder("Please locate the install directory for IL2", folder, false), folder);
    EXPECT_TRUE(readOnly);

    QColor shown;
    AnswerNext<QColorDialog>([&](QColorDialog* d) {
        shown = d->currentColor();
        d->setCurrentColor(QColor(0x12, 0x34, 0x56));
        static_cast<QDialog*>(d)->accept();
    });
    // With red in the low byte, 0x0000FF is shown as red, and the chosen (0x12, 0x34, 0x56) comes
    // back as 0x563412.
    EXPECT_EQ(dialogs.ShowColor(0x0000FF), std::optional<ColorRef>(0x563412));
    EXPECT_EQ(shown, QColor(Qt::red));

    AnswerNext<QColorDialog>([](QColorDialog* d) { d->reject(); });
    // Cancelling gives nullopt, not the starting colour.
    EXPECT_EQ(dialogs.ShowColor(0x0000FF), std::nullopt);
}

TEST(Colors, WindowsValuesRoundTrip) {
    const std::pair<ColorRef, QColor> cases[] = {
        {0x000000, QColor(0, 0, 0)},       {0xFFFFFF, QColor(255, 255, 255)},
        {0x0000FF, QColor(255, 0, 0)},     {0xFF0000, QColor(0, 0, 255)},
        {0x800000, QColor(0, 0, 128)},     {0x563412, QColor(0x12, 0x34, 0x56)},
    };
    for (const auto& [ref, color] : cases) {
        EXPECT_EQ(ColorFromRef(ref), color) << std::hex << ref;
        EXPECT_EQ(RefFromColor(color), ref) << std::hex << ref;
    }
    // The alpha of 10 is dropped; red 1 in the low byte, green 2 and blue 3 give 0x030201.
    EXPECT_EQ(RefFromColor(QColor(1, 2, 3, 10)), 0x030201u);  // alpha dropped
}

TEST(Colors, SystemColoursComeFromThePalette) {
    const QPalette palette = QGuiApplication::palette();
    // Values with the top bit set name Active palette roles: 0x8000000F is Button, 0x80000005
    // Base, 0x80000008 Text and 0x800000FF Window.
    EXPECT_EQ(ColorFromRef(0x8000000F), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(ColorFromRef(0x80000005), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(ColorFromRef(0x80000008), palette.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(ColorFromRef(0x800000FF), palette.color(QPalette::Active, QPalette::Window));
    // Converting back gives a plain RGB value, so the system-colour bit is not kept.
    EXPECT_EQ(RefFromColor(ColorFromRef(0x8000000F)) & 0x80000000u, 0u);
}
}  // namespace
