// The briefing editor driven by its controls: what it shows, what the menus insert and
// store, and what lands on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <memory>

#include "PrintKit.h"
#include "TestKit.h"
#include "mission/BriefingFile.h"
#include "windows/frmBrief/frmBrief.h"

namespace {
// Both the Short and the Description value end with a written "\n" escape; the editor shows them
// without it ("Escort.", "Take off.").
const QByteArray kFile =
    "Name Black Sea Patrol\r\nShort Escort.\\n\r\nDescription Take off.\\n\r\n";

class BriefWindow : public ::testing::Test {
protected:
    // env is declared before ctx, so the services that ctx takes exist when it is built. Every
    // test starts with missions/one.properties holding kFile.
    BriefWindow() : ctx(env.Services()) { path = env.WriteFile("missions/one.properties", kFile); }

    // Opens the editor the way the mission pop-up does (accessors in its order).
    void Open(bool backups = false) {
        // Each Open makes a new editor, and the old one is destroyed. The setters run in the
        // mission pop-up's order. With backups on, Apply first copies the old file into the backup
        // folder.
        win = std::make_unique<frmBrief>(ctx);
        win->SetBackups(backups);
        win->SetBriefName(path);
        win->SetMisTime("5:30");
        win->SetClouds("1000");
        win->SetMap("Kuban");
        win->SetWeather("Clear");
        win->show();
    }
    template <class T>
    T* Find(const QString& name) const {
        // Gives nullptr for a missing control; unlike Trigger, it checks nothing.
        return win->findChild<T*>(name);
    }
    QPlainTextEdit* Brief() const { return Find<QPlainTextEdit>("txtBrief"); }
    QPlainTextEdit* Short() const { return Find<QPlainTextEdit>("txtShort"); }
    void Trigger(const QString& action) const {
        QAction* a = Find<QAction>(action);
        // ASSERT_NE in a void helper returns only from the helper; the test goes on after the
        // failure is recorded.
        ASSERT_NE(a, nullptr) << action.toStdString();
        a->trigger();
    }
    // Focus in the box with the caret at its end, then the insert.
    QString InsertInto(QPlainTextEdit* box, int item) {
        // Inserts go into the box that has focus, so focus comes first. Clearing the box
        // afterwards leaves only the inserted text to return.
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        box->clear();
        Trigger(QString("mnuInsert_%1").arg(item));
        return box->toPlainText();
    }

    TestEnv env;
    AppContext ctx;
    QString path;
    std::unique_ptr<frmBrief> win;
};
}  // namespace

TEST_F(BriefWindow, ShowsTheFileWithCaptionLabelsAndColours) {
    env.settings.Save("BriefMaplbl", "Karte: ");
    // The value is read as 0xBBGGRR: 0x00FFFF gives red 255, green 255 and blue 0, which is the
    // expected Base colour below.
    ctx.UserBackColor = 0x00FFFF;  // yellow
    Open();
    EXPECT_EQ(win->windowTitle(), "ZEV");
    EXPECT_EQ(win->height(), 500);
    EXPECT_EQ(Find<QLineEdit>("txtName")->text(), "Black Sea Patrol");
    EXPECT_EQ(Short()->toPlainText(), "Escort.");
    EXPECT_EQ(Brief()->toPlainText(), "Take off.");
    // The label saved in BriefMaplbl before Open replaces the default text of the first label
    // action.
    EXPECT_EQ(Find<QAction>("mnuMod_0")->text(), "Karte: ");
    EXPECT_EQ(Find<QAction>("mnuMod_2")->text(), "Mission Cloud height: ");
    EXPECT_EQ(Brief()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_FALSE(Find<QAction>("mnuLabel")->isChecked());
    EXPECT_FALSE(Find<QAction>("mnuConvert")->isChecked());
    EXPECT_EQ(Find<QPushButton>("cmd_0")->toolTip(), "Discard changes and exit");
}

TEST_F(BriefWindow, ApplyWritesWithBackupAndCloses) {
    Open(true);
    Find<QLineEdit>("txtName")->setText("Patrol");
    Brief()->setPlainText("Line one\nLine two");
    QTest::mouseClick(Find<QPushButton>("cmd_1"), Qt::LeftButton);
    EXPECT_EQ(win->result(), QDialog::Accepted);
    EXPECT_FALSE(win->isVisible());
    // Short is written back unchanged. Each newline of the briefing becomes a "\n" escape, and one
    // more escape ends the value: "Line one\nLine two" becomes "Line one\\nLine two\\n".
    EXPECT_EQ(ReadBytes(path),
              "Name Patrol\r\nShort Escort.\\n\r\nDescription Line one\\nLine two\\n\r\n");
    // The backup holds the file's bytes as they were before Apply.
    EXPECT_EQ(ReadBytes(QDir(env.paths.BackupFolder()).filePath("one.properties.bak")), kFile);
    EXPECT_EQ(env.settings.Get("LabelInsert"), "False");
    EXPECT_FALSE(env.settings.Get("frmBriefTop").isEmpty());
}

TEST_F(BriefWindow, ReadThenApplyKeepsTheFileAsItWas) {
    // The briefing named in lower case, as the mission pop-up passes it.
    const QString real =
        env.WriteFile("Campaign/Kuban/Op.properties",
                      ReadBytes(FixturePath("windows_brief/three_lines.properties")));
    // The file on disk is Campaign/Kuban/Op.properties, but the editor is given an all lower-case
    // path. Apply must write the existing file and must not create the lower-case one.
    path = env.Root() + "/campaign/kuban/op.properties";
    Open();
    EXPECT_EQ(Find<QLineEdit>("txtName")->text(), "Black Sea Patrol");
    Find<QPushButton>("cmd_1")->click();
    EXPECT_EQ(ReadBytes(real), ReadBytes(FixturePath("windows_brief/three_lines.properties")));
    EXPECT_FALSE(QFileInfo::exists(path));

    // A name longer than a line edit's default limit is kept whole.
    const QByteArray longName =
        "Name " + QByteArray(40000, 'x') + "\r\nShort \\n\r\nDescription \\n\r\n";
    path = env.WriteFile("missions/long.properties", longName);
    Open();
    Find<QPushButton>("cmd_1")->click();
    EXPECT_EQ(ReadBytes(path), longName);

    // Windows-1252 letters and a no-break space come back as the same bytes.
    path = env.WriteFile("missions/ansi.properties",
                         ReadBytes(FixturePath("windows_brief/lf_ansi.properties")));
    Open();
    Find<QPushButton>("cmd_1")->click();
    // The fixture has LF line ends; Apply writes CR LF, so the expected bytes are the fixture with
    // each LF replaced.
    const QByteArray withCrLf =
        ReadBytes(FixturePath("windows_brief/lf_ansi.properties")).replace("\n", "\r\n");
    EXPECT_EQ(ReadBytes(path), withCrLf);
}

TEST_F(BriefWindow, RightButtonOnTheBriefingPopsUpTheInsertMenu) {
    Open();
    // Focus starts on a button, so the last check proves that the right click itself moved focus
    // to the briefing.
    Find<QWidget>("cmd_0")->setFocus();
    QWidget* popup = nullptr;
    // A zero timer runs only while an event loop spins. popup is set only if the menu runs its own
    // loop inside sendEvent, and closing the menu lets sendEvent return.
    QTimer::singleShot(0, [&] {
        popup = QApplication::activePopupWidget();
        if (popup) popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            Brief()->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Brief()->viewport(), &event);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "mnuMain");
    EXPECT_EQ(win->focusWidget(), Brief());  // so its inserts go into the briefing
}

TEST_F(BriefWindow, CancelExitAndCloseBoxWriteNothing) {
    // The same checks run for the Cancel button, the Exit menu and the window's close.
    for (const QString& how : {"cmd_0", "mnuExit", "close"}) {
        Open(true);
        Brief()->setPlainText("changed");
        // Toggling the label option makes every close store LabelInsert as "True". It is reset to
        // "False" after each pass, so the next pass checks the store again.
        Trigger("mnuLabel");
        if (how == "cmd_0")
            QTest::mouseClick(Find<QPushButton>(how), Qt::LeftButton);
        else if (how == "mnuExit")
            Trigger(how);
        else
            win->close();
        EXPECT_FALSE(win->isVisible()) << how.toStdString();
        EXPECT_EQ(ReadBytes(path), kFile) << how.toStdString();
        EXPECT_EQ(env.settings.Get("LabelInsert"), "True");  // stored on every close
        env.settings.Save("LabelInsert", "False");
    }
    // Nothing was written, so no backup was made and the backup folder was never created.
    EXPECT_FALSE(QFileInfo::exists(env.paths.BackupFolder()));
}

TEST_F(BriefWindow, MissingFileStartsEmptyAndApplyCreatesIt) {
    path = env.Path("missions/two.properties");
    Open(true);
    EXPECT_TRUE(Find<QLineEdit>("txtName")->text().isEmpty());
    EXPECT_TRUE(Brief()->toPlainText().isEmpty());
    Find<QPushButton>("cmd_1")->click();
    // A missing file opens with empty boxes, and Apply writes the three entries with empty values.
    EXPECT_EQ(ReadBytes(path), "Name \r\nShort \\n\r\nDescription \\n\r\n");
    // No backup is made, because there was no old file to copy.
    EXPECT_FALSE(QFileInfo::exists(env.paths.BackupFolder()));
}

TEST_F(BriefWindow, FailedApplyKeepsTheWindowAndTheText) {
    // The file is made read-only for its owner before Open, so the editor opens normally and only
    // the write at Apply fails.
    QFile::setPermissions(path, QFile::ReadOwner);
    Open();
    Brief()->setPlainText("precious");
    Find<QPushButton>("cmd_1")->click();
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(Brief()->toPlainText(), "precious");
    EXPECT_EQ(ReadBytes(path), kFile);
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(env.prompts.Texts()[0], "The briefing could not be saved: " + path +
                                          " is read-only.\nThe file was left as it was.");
}

// The briefing became a link that leads nowhere, or out of the mission's folder, while
// the editor was open: Apply never writes where it points. The user is asked; No keeps
// the link and the editor, Yes replaces the link itself with the briefing.
TEST_F(BriefWindow, ApplyNeverWritesThroughALinkOutOfTheMissionFolder) {
    Open();
    Brief()->setPlainText("precious");
    const QString away = env.Path("away/one.properties");
    // The file is swapped for a link after Open, so the editor read an ordinary file and meets the
    // link only at Apply.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(away, path));
    env.prompts.QueueAnswer(MsgAnswer::No);
    Find<QPushButton>("cmd_1")->click();
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"one.properties is a link that leads nowhere.\nDo you want to replace "
                          "the link with the briefing?"});
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    // The No answer must leave the link's target uncreated.
    EXPECT_FALSE(QFileInfo::exists(away));

    // This time the link leads to an existing file outside the missions folder.
    const QString theirs = env.WriteFile("elsewhere/theirs.properties", kFile);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(theirs, path));
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Find<QPushButton>("cmd_1")->click();
    EXPECT_EQ(env.prompts.Texts().last(),
              "one.properties is a link to " + theirs + ", outside the folder " +
                  env.Path("missions") + ".\nDo you want to replace the link with the briefing?");
    EXPECT_FALSE(win->isVisible());
    // Yes replaces the link itself with a regular file holding the briefing, and the file it
    // pointed to keeps kFile.
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ParseBriefing(ReadBytes(path)).Description, "precious");
    EXPECT_EQ(ReadBytes(theirs), kFile);
}

TEST_F(BriefWindow, InsertsGoIntoTheActiveBoxOnly) {
    Open();
    // Items 0 to 3 insert the map, the weather, the clouds with their unit and the time; the time
    // "5:30" comes out as "05:30".
    EXPECT_EQ(InsertInto(Brief(), 0), "Kuban");
    EXPECT_EQ(InsertInto(Short(), 1), "Clear");
    EXPECT_EQ(InsertInto(Brief(), 2), "1000 meters");
    EXPECT_EQ(InsertInto(Brief(), 3), "05:30");

    // Focus on the name box or a button: nothing anywhere.
    for (const char* name : {"txtName", "cmd_1"}) {
        // With focus on the name box or on a button, the insert changes neither the briefing nor
        // the name.
        Brief()->setPlainText("x");
        Find<QWidget>(name)->setFocus();
        Trigger("mnuInsert_0");
        EXPECT_EQ(Brief()->toPlainText(), "x") << name;
        EXPECT_TRUE(Find<QLineEdit>("txtName")->text() == "Black Sea Patrol");
    }

    // A selection is replaced.
    Brief()->setPlainText("Map: ??? today");
    QTextCursor c = Brief()->textCursor();
    c.setPosition(5);
    c.setPosition(8, QTextCursor::KeepAnchor);
    Brief()->setTextCursor(c);
    Brief()->setFocus();
    Trigger("mnuInsert_0");
    EXPECT_EQ(Brief()->toPlainText(), "Map: Kuban today");
}

TEST_F(BriefWindow, LabelsAndUnits) {
    Open();
    // Converting turns 1000 meters into 3281 feet (1000 / 0.3048 = 3280.84, rounded).
    Trigger("mnuConvert");
    EXPECT_EQ(env.settings.Get("UseUSMeasurement"), "True");  // stored at once
    EXPECT_EQ(InsertInto(Brief(), 2), "3281 feet");
    Trigger("mnuLabel");
    // The label "Mission Cloud height: " already ends in a space, and the insert adds another
    // before the value, which gives two spaces.
    EXPECT_EQ(InsertInto(Brief(), 2), "Mission Cloud height:  3281 feet");

    // The queued text answers the next input prompt, which the mnuMod_3 action opens with the
    // current label as its default.
    env.prompts.QueueInput("Time over target:");
    Trigger("mnuMod_3");
    EXPECT_EQ(env.prompts.Records().last().text, "Enter new label");
    EXPECT_EQ(env.prompts.Records().last().defaultText, "Mission Time: ");
    EXPECT_EQ(env.settings.Get("BriefTimelbl"), "Time over target:");
    EXPECT_EQ(Find<QAction>("mnuMod_3")->text(), "Time over target:");
    EXPECT_EQ(InsertInto(Brief(), 3), "Time over target: 05:30");

    // An empty answer counts as cancelled, so the stored label stays as it was.
    env.prompts.QueueInput("");  // cancelled
    Trigger("mnuMod_3");
    EXPECT_EQ(env.settings.Get("BriefTimelbl"), "Time over target:");

    Trigger("mnuConvert");
    EXPECT_EQ(env.settings.Get("UseUSMeasurement"), "False");
    // The settings outlive the window: the next editor starts with the label option on and with
    // meters again.
    win->reject();
    // The next window starts from what was stored.
    Open();
    EXPECT_TRUE(Find<QAction>("mnuLabel")->isChecked());
    EXPECT_EQ(InsertInto(Brief(), 2), "Mission Cloud height:  1000 meters");
}

TEST_F(BriefWindow, AircraftCountIsNeverLabelled) {
    SquadronCountryRecord russia{"red", "ru", "USSR", {{"r01", ""}}};
    ctx.tables.SquadronTable = {russia};
    AircraftRecord i16;
    i16.DisplayName = "I-16 Type 24";
    i16.ClassName = "I_16TYPE24";
    ctx.tables.AircraftTable = {i16};
    MissionRecord m;
    FlightRecord f;
    f.WingName = "r0100";
    f.AircraftClass = "I_16TYPE24";
    f.Planes = "4";
    m.Flights = {f};
    MissionState state;
    state.MissionArray = {m};
    // One red flight of four I-16s is put into the document, which the aircraft-count insert (item
    // 4) reads.
    ctx.document.Reset(state);

    Open();
    Trigger("mnuLabel");
    // Even with the label option on, the count has no label: an army heading, one line for each
    // aircraft type, a rule and the army's total.
    EXPECT_EQ(InsertInto(Brief(), 4),
              " * Red Army *\n    4 - I-16 Type 24\n-----------------------\n"
              "    4  Red A/C Total\n\n\n");
}

TEST_F(BriefWindow, CoopTagsWrapTheBriefingSelection) {
    Open();
    Brief()->setPlainText("Red flight attacks. Blue flight defends.");
    // Focus is on the short box, but the tags still act on the briefing box.
    Short()->setFocus();  // the tags act on the briefing whichever box is active
    Trigger("mnuTags_1");
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].text,
              "This option requires you to select the text in the mission\n"
              "briefing window so that the will tags will inclose the text.");
    EXPECT_EQ(env.prompts.Records()[0].icon, MsgIcon::Information);
    // Without a selection, only the information prompt appears and the text stays as it was.
    EXPECT_EQ(Brief()->toPlainText(), "Red flight attacks. Blue flight defends.");

    QTextCursor c = Brief()->textCursor();
    c.setPosition(0);
    // Positions 0 to 19 select "Red flight attacks.", which is wrapped in the red army's tags.
    c.setPosition(19, QTextCursor::KeepAnchor);
    Brief()->setTextCursor(c);
    Trigger("mnuTags_1");
    EXPECT_EQ(Brief()->toPlainText(), "<ARMY RED>Red flight attacks.</ARMY> Blue flight defends.");
    // Still one prompt: with a selection, no second prompt appears.
    EXPECT_EQ(env.prompts.Records().size(), 1);
}

TEST_F(BriefWindow, HelpOpensTheHelpFileAndStaysOpen) {
    Open();
    Find<QPushButton>("cmd_2")->click();
    ASSERT_EQ(env.launcher.calls.size(), 1);
    // Help goes through the launcher with the ZEV.HLP path in the application folder, and the
    // editor stays open.
    EXPECT_EQ(env.launcher.calls[0], "help:" + QDir(env.paths.AppFolder).filePath("ZEV.HLP"));
    EXPECT_TRUE(win->isVisible());
}

TEST_F(BriefWindow, TabOrderStartsAtCancel) {
    Open();
    const QStringList controls{"cmd_0", "cmd_1", "txtName", "txtShort", "txtBrief", "cmd_2"};
    QStringList order;
    QWidget* start = Find<QWidget>("cmd_0");
    QWidget* w = start;
    // The loop walks the focus chain once around from Cancel and keeps only the listed controls,
    // so the order must match exactly.
    do {
        if (controls.contains(w->objectName())) order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(order, controls);
}

// A file that is no briefing, or that the boxes could not lay out in time, opens
// read-only with a message naming it and why; Apply can never replace it.
TEST_F(BriefWindow, FilesItCannotEditOpenReadOnlyWithTheReasonAndStayAsTheyWere) {
    QByteArray binary(2048, '\0');
    // The bytes come from arithmetic alone; what matters is that they hold no Name, Short or
    // Description line.
    for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 37 + 11) % 256);
    const struct {
        const char* file;
        QByteArray bytes;  // empty: a named pipe
        const char* reason;
        // after ends the message; only the over-long paragraph case adds the note that the
        // briefing box is left empty.
        const char* after = ".";
    } cases[] = {
        {"pipe.properties", {}, "is not a regular file"},
        {"binary.properties", binary, "holds no briefing lines (Name, Short, Description)"},
        {"word.properties",
         "Name Long\r\nShort \\n\r\nDescription " + QByteArray(3'000'000, 'w') + "\\n\r\n",
         "holds a paragraph of 3000000 characters; the editor lays out at most 32767 in one "
         "paragraph",
         ", Mission Briefing left empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        path = env.Path(QString("missions/") + c.file);
        if (c.bytes.isEmpty())
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            env.WriteFile(QString("missions/") + c.file, c.bytes);
        // Prompts are cleared, so each case must give exactly one message of its own.
        env.prompts.Clear();
        Open(true);
        ASSERT_EQ(env.prompts.Records().size(), 1);
        EXPECT_EQ(env.prompts.Records()[0].text,
                  "The briefing file " + path + " " + c.reason +
                      ".\nIt is not replaced: the editor is read-only" + c.after);
        EXPECT_TRUE(win->IsReadOnly());
        EXPECT_FALSE(Find<QPushButton>("cmd_1")->isEnabled());
        EXPECT_TRUE(Brief()->isReadOnly());
        // Apply is called directly, past the disabled button, to show that Apply itself refuses to
        // write.
        win->Apply();
        EXPECT_TRUE(win->isVisible());
        // The pipe is not read back: opening a FIFO for reading blocks until some writer opens it.
        if (!c.bytes.isEmpty()) EXPECT_EQ(ReadBytes(path), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(env.paths.BackupFolder()));
        // Closing before the next case lets Open build a fresh editor for the next file.
        win->close();
    }
}

// A long briefing of ordinary paragraphs is edited as usual.
TEST_F(BriefWindow, ALongBriefingOfOrdinaryParagraphsIsEditable) {
    QByteArray description;
    while (description.size() < 1'000'000) description += QByteArray(78, 'p') + "\\n";
    env.WriteFile("missions/one.properties",
                  "Name Long\r\nShort \\n\r\nDescription " + description + "\r\n");
    Open();
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    EXPECT_FALSE(win->IsReadOnly());
    // 1'000'000 / 80 = 12500 blocks, one for each paragraph; the last escape adds no empty block.
    EXPECT_EQ(Brief()->blockCount(), 1'000'000 / 80);
    Find<QPushButton>("cmd_1")->click();
    EXPECT_EQ(ReadBytes(path), "Name Long\r\nShort \\n\r\nDescription " + description + "\r\n");
}

// The editor writes nothing it would refuse to open: a paragraph too long for its box is
// refused at Apply, naming the box. A file that holds one (written by another program)
// opens with its other boxes filled. Both used to end in a file whose every box opened
// empty.
TEST_F(BriefWindow, AParagraphTooLongToOpenIsRefusedAtApplyAndOpensBesideTheOthers) {
    Open();
    // 100000 characters in one paragraph is over the 32767 that the editor lays out, so Apply must
    // refuse.
    Brief()->setPlainText(QString(100'000, 'w'));
    Find<QPushButton>("cmd_1")->click();
    EXPECT_TRUE(win->isVisible());
    // The refusal leaves the file and the window as they were, with one message naming the box.
    EXPECT_EQ(ReadBytes(path), kFile);
    ASSERT_EQ(env.prompts.Records().size(), 1);
    EXPECT_EQ(env.prompts.Records()[0].text,
              "Mission Briefing holds a paragraph of 100000 characters; the editor lays out at "
              "most 32767 in one paragraph.\nThe briefing is not saved: the editor could not "
              "open it again.");
    win->close();

    // The same paragraph, written straight to disk, makes the editor open read-only with Name and
    // Short filled and the briefing empty.
    env.WriteFile("missions/one.properties",
                  "Name Black Sea Patrol\r\nShort Escort.\\n\r\nDescription " +
                      QByteArray(100'000, 'w') + "\\n\r\n");
    Open();
    EXPECT_TRUE(win->IsReadOnly());
    EXPECT_EQ(Find<QLineEdit>("txtName")->text(), "Black Sea Patrol");
    EXPECT_EQ(Short()->toPlainText(), "Escort.");
    EXPECT_TRUE(Brief()->toPlainText().isEmpty());
}

// A value the boxes cannot show as it stands (a CR written "\u000D") reads back as it was
// read after Apply: a box left as shown writes its entry as read; an edited box its text.
TEST_F(BriefWindow, EntriesLeftAsShownReadBackAsRead) {
    env.WriteFile("missions/one.properties",
                  "Name a\\u000Db\r\nShort a\\u000Db\\n\r\nDescription c\\u2028d\\n\r\n");
    Open();
    // Nothing is edited here, so every entry must be written back exactly as it was read.
    Find<QPushButton>("cmd_1")->click();
    BriefingText text;
    // Reading the file back after Apply must succeed (BriefingRead::Read) before the values are
    // compared.
    ASSERT_EQ(ReadBriefingFile(path, text, env.log), BriefingRead::Read);
    EXPECT_EQ(text.Name, "a\rb");
    EXPECT_EQ(text.Short, "a\rb");
    EXPECT_EQ(text.Description, QString("c") + QChar::LineSeparator + "d");

    Open();
    Brief()->setPlainText("new\nlines");
    // The typed name's newline is stored as a space, while the untouched Short box keeps its
    // escaped CR.
    Find<QLineEdit>("txtName")->setText("Two\nlines");
    Find<QPushButton>("cmd_1")->click();
    ASSERT_EQ(ReadBriefingFile(path, text, env.log), BriefingRead::Read);
    EXPECT_EQ(text.Name, "Two lines");  // a typed name is one line, as its box shows it
    EXPECT_EQ(text.Short, "a\rb");
    EXPECT_EQ(text.Description, "new\nlines");
}
