// The mission pop-up driven as a user drives it: its items are triggered, the prompts and
// dialogs answered by the scripted doubles, and the files, the list and the shown mission
// checked afterwards. The secondary windows it opens are really shown and closed.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "FileSizeLimit.h"
#include "PrintKit.h"
#include "WindowFixture.h"
#include "platform/CodePage.h"
#include "windows/frmBrief/frmBrief.h"

namespace {
using Result = frmZEV::StartResult;

class MissionPopupTest : public WindowTest {
protected:
    // Missions alpha (with a briefing), bravo and charlie; alpha is shown.
    void LaunchThree() {
        WriteMission("alpha.mis", SampleMission());
        env.WriteFile("missions/alpha.properties", "Name Alpha\r\n");
        WriteMission("bravo.mis", SampleMission("8", "500.0", "3"));
        WriteMission("charlie.mis", SampleMission());
        ASSERT_EQ(Launch(), Result::Run);
        Window().show();
    }
    void Pop(int index) { Find<QAction>(QString("mnuMissionPop_%1").arg(index))->trigger(); }
    void Case(int index) { Find<QAction>(QString("mnuCase_%1").arg(index))->trigger(); }
    QStringList Rows() {
        QStringList rows;
        auto* list = Find<QListWidget>("lstMission");
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }
    QStringList Files(const QString& folder = "missions") const {
        return QDir(env.Path(folder)).entryList(QDir::Files, QDir::Name);
    }
    const MissionRecord& Shown() const {
        return ctx.document.State().MissionArray.at(ctx.document.CurMission());
    }
    bool UpdateLit() { return Find<QPushButton>("cmd_3")->isEnabled(); }

    // Runs open, which shows a modal window; inspect sees it once it is up, then it is
    // closed (unless inspect closed it). Returns the window's name ("" when none opened
    // within a few seconds).
    QString WithModal(const std::function<void()>& open,
                      const std::function<void(QDialog*)>& inspect = {}) {
        QString seen;
        QTimer poll;
        int tries = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++tries > 300) poll.stop();
                return;
            }
            poll.stop();
            seen = dialog->objectName();
            if (inspect) inspect(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        poll.start(10);
        open();
        return seen;
    }
};

TEST_F(MissionPopupTest, DeleteAsksAndTakesThePair) {
    LaunchThree();
    env.prompts.QueueAnswer(MsgAnswer::No);
    Pop(6);
    EXPECT_EQ(Files().size(), 4);
    const PromptRecord& asked = env.prompts.Records().last();
    EXPECT_EQ(asked.text,
              "Are you sure you want to delete\nalpha?\n\nThese files are deleted:\nalpha.mis\n"
              "alpha.properties");
    EXPECT_EQ(asked.title, "Confirm Delete");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Exclamation);

    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Pop(6);
    EXPECT_EQ(Files(), QStringList({"bravo.mis", "charlie.mis"}));
    // The folder is loaded again; the row of the same number now holds the next mission.
    EXPECT_EQ(Rows(), QStringList({"bravo", "charlie"}));
    EXPECT_EQ(Shown().BaseName, "bravo");
}

TEST_F(MissionPopupTest, SaveAsCopiesThePairAndRemembersTheFolder) {
    LaunchThree();
    const QString elsewhere = env.MakeFolder("copies");
    dialogs.QueuePath(elsewhere + "/Alpha Copy");  // typed without the extension
    Pop(5);
    const DialogCall& call = dialogs.Calls().last();
    EXPECT_EQ(call.Title, "SaveAs");
    EXPECT_EQ(call.DefaultName, "alpha.mis");
    EXPECT_EQ(call.Filter, "Mission Files |*.mis");
    EXPECT_EQ(call.StartFolder, missionFolder + "/");
    EXPECT_EQ(Files("copies"), QStringList({"Alpha Copy.mis", "Alpha Copy.properties"}));
    EXPECT_EQ(ReadBytes(env.Path("copies/Alpha Copy.properties")), "Name Alpha\r\n");
    EXPECT_EQ(env.settings.Get("LastSavAsPath"), elsewhere + "/");

    // Onto the mission itself: nothing happens, the edits on screen stay.
    ctx.document.SetHeader(MissionDocument::HeaderField::CloudType, "5");
    dialogs.QueuePath(missionFolder + "/alpha.mis");
    Pop(5);
    EXPECT_EQ(Shown().CloudType, "5");
    EXPECT_EQ(dialogs.Calls().last().StartFolder, elsewhere + "/");
}

// When the mission's own file cannot take the edits (its write bits were taken after the
// read), Save As still writes the edited mission under the new name, with its briefing,
// and the file keeps its bytes. Cancel at the save question writes nothing.
TEST_F(MissionPopupTest, SaveAsKeepsTheEditsWhenTheMissionItselfCannotBeSaved) {
    LaunchThree();
    const QString alpha = missionFolder + "/alpha.mis";
    const QByteArray before = ReadBytes(alpha);
    ctx.document.SetHeader(MissionDocument::HeaderField::CloudType, "5");
    ASSERT_TRUE(QFile::setPermissions(
        alpha, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    dialogs.QueuePath(missionFolder + "/kept.mis");
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    Pop(5);
    EXPECT_FALSE(QFileInfo::exists(missionFolder + "/kept.mis"));

    dialogs.QueuePath(missionFolder + "/alpha edited.mis");
    env.prompts.QueueAnswer(MsgAnswer::Yes);  // save the changes: the file refuses them
    Pop(5);
    EXPECT_EQ(ReadBytes(alpha), before);
    QByteArray edited = before;
    edited.replace("  CloudType 1\r\n", "  CloudType 5\r\n");
    EXPECT_EQ(ReadBytes(missionFolder + "/alpha edited.mis"), edited);
    EXPECT_EQ(ReadBytes(missionFolder + "/alpha edited.properties"), "Name Alpha\r\n");
    EXPECT_EQ(Rows(), QStringList({"alpha edited", "alpha", "bravo", "charlie"}));
}

TEST_F(MissionPopupTest, MoveTakesThePairAwayButNotIntoItsOwnFolder) {
    LaunchThree();
    dialogs.QueuePath(missionFolder);
    Pop(7);
    EXPECT_EQ(dialogs.Calls().last().Title, "Select a directory to move the mission to");
    EXPECT_EQ(env.prompts.Texts().last(),
              "Moving alpha changed no file.\n\nThe mission is in that folder already.");
    EXPECT_EQ(Files().size(), 4);
    EXPECT_EQ(Rows().size(), 3);

    const QString target = env.MakeFolder("moved");
    dialogs.QueuePath(target);
    env.prompts.QueueAnswer(MsgAnswer::No);
    Pop(7);
    EXPECT_EQ(env.prompts.Texts().last(),
              "Move these files to " + target + "?\n\nalpha.mis\nalpha.properties");
    EXPECT_TRUE(Files("moved").isEmpty());
    dialogs.QueuePath(target);
    Pop(7);
    EXPECT_EQ(Files("moved"), QStringList({"alpha.mis", "alpha.properties"}));
    EXPECT_EQ(Rows(), QStringList({"bravo", "charlie"}));
    EXPECT_EQ(env.settings.Get("LastMovePath"), target + "/");
}

TEST_F(MissionPopupTest, CaseRenameShowsTheNameAndLaterSavesGoToTheRenamedFile) {
    WriteMission("my first_mission.mis", SampleMission());
    env.WriteFile("missions/my first_mission.properties", "Name x\r\n");
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    Case(1);
    EXPECT_EQ(Files(), QStringList({"My First_mission.mis", "My First_mission.properties"}));
    EXPECT_EQ(Rows(), QStringList{"My First_mission"});
    EXPECT_FALSE(UpdateLit());

    // An edit and "Update" write the file under its new name; no file of the old name
    // comes back.
    ctx.document.SetHeader(MissionDocument::HeaderField::CloudType, "4");
    Find<QPushButton>("cmd_3")->setEnabled(true);
    Find<QPushButton>("cmd_3")->click();
    EXPECT_EQ(Files(), QStringList({"My First_mission.mis", "My First_mission.properties"}));
    EXPECT_TRUE(
        DecodeAnsi(ReadBytes(env.Path("missions/My First_mission.mis"))).contains("CloudType 4"));

    Case(3);
    EXPECT_EQ(Rows(), QStringList{"MY FIRST_MISSION"});
    Case(2);
    EXPECT_EQ(Files(), QStringList({"my first_mission.mis", "my first_mission.properties"}));
}

TEST_F(MissionPopupTest, ManualRenameKeepsNamesInsideTheFolderAndTakesNoOtherName) {
    LaunchThree();
    const QStringList before = Files();
    for (const QString& typed : {QString("../escaped"), QString("sub/name")}) {
        env.prompts.QueueInput(typed);
        Case(0);
        EXPECT_EQ(env.prompts.Records().last().text,
                  "\"" + typed +
                      "\" is not a valid file name: it holds \"/\", which leads into another "
                      "folder.");
    }
    env.prompts.QueueInput("bravo");
    Case(0);
    EXPECT_EQ(env.prompts.Records().last().text, "bravo already exists in this folder.");
    env.prompts.QueueInput("");  // cancelled
    Case(0);
    EXPECT_EQ(Files(), before);
    EXPECT_FALSE(QFile::exists(env.Path("escaped.mis")));

    env.prompts.QueueInput("Zulu");
    Case(0);
    const PromptRecord& asked = env.prompts.Records().last();
    EXPECT_EQ(asked.text,
              "Enter the new name for alpha\n\nThese files take it:\nalpha.mis\nalpha.properties");
    EXPECT_EQ(asked.defaultText, "alpha");
    EXPECT_EQ(Files(), QStringList({"Zulu.mis", "Zulu.properties", "bravo.mis", "charlie.mis"}));
    EXPECT_EQ(Rows(), QStringList({"bravo", "charlie", "Zulu"}));
}

TEST_F(MissionPopupTest, AddSoundFileCopiesIntoTheGameFolder) {
    LaunchThree();
    const QString source = env.WriteFile("sounds/brief.wav", "RIFF");
    env.MakeFolder("game/samples");
    dialogs.QueuePath(source);
    env.prompts.QueueAnswer(MsgAnswer::OK);
    dialogs.QueuePath(gameFolder + "/samples/brief.wav");
    Pop(3);
    EXPECT_EQ(env.prompts.Records().last().text, "brief is ready to copy");
    const DialogCall& save = dialogs.Calls().last();
    EXPECT_EQ(save.Title, "Select destination to copy sound file to");
    EXPECT_EQ(save.StartFolder, gameFolder);
    EXPECT_EQ(ReadBytes(env.Path("game/samples/brief.wav")), "RIFF");
    EXPECT_EQ(Shown().BriefSoundLine, "  briefSound samples/brief.wav");
    EXPECT_EQ(Shown().BriefSoundPath, gameFolder + "/samples/brief.wav");
    EXPECT_EQ(env.settings.Get("ZEVSoundTo"), gameFolder + "/samples/");
    EXPECT_TRUE(UpdateLit());
    EXPECT_FALSE(Find<QLabel>("imgSnd")->isHidden());
    EXPECT_EQ(Find<QLabel>("imgSnd")->toolTip(),
              "Click here to hear the sound file \"brief.wav\" attached to this mission.");
}

TEST_F(MissionPopupTest, AddSoundFileOutsideTheGameFolderWritesNothing) {
    LaunchThree();
    const QString source = env.WriteFile("sounds/brief.wav", "RIFF");
    dialogs.QueuePath(source);
    env.prompts.QueueAnswer(MsgAnswer::OK);
    dialogs.QueuePath(env.Path("elsewhere.wav"));
    Pop(3);
    EXPECT_TRUE(env.prompts.Records().last().text.startsWith(
        "The sound file must be copied into the game folder"));
    EXPECT_FALSE(QFile::exists(env.Path("elsewhere.wav")));
    EXPECT_EQ(Shown().BriefSoundLine, "");
    EXPECT_FALSE(UpdateLit());

    // Cancel at the question: no destination is asked for.
    dialogs.QueuePath(source);
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    const qsizetype calls = dialogs.Calls().size();
    Pop(3);
    EXPECT_EQ(dialogs.Calls().size(), calls + 1);
}

// A copy that fails says why and attaches nothing. A folder that does not exist stands in
// for a game folder that cannot be written.
TEST_F(MissionPopupTest, AddSoundFileThatCannotBeCopiedSaysWhy) {
    LaunchThree();
    const QString source = env.WriteFile("sounds/brief.wav", "RIFF");
    const QString target = gameFolder + "/gone/brief.wav";
    dialogs.QueuePath(source);
    env.prompts.QueueAnswer(MsgAnswer::OK);
    dialogs.QueuePath(target);
    Pop(3);
    const QString told = env.prompts.Texts().last();
    EXPECT_TRUE(told.startsWith("The sound file was not copied:\n")) << told.toStdString();
    EXPECT_TRUE(told.contains(gameFolder + "/gone"));
    EXPECT_TRUE(told.endsWith("\n\nIt was not attached."));
    EXPECT_EQ(Shown().BriefSoundLine, "");
    EXPECT_FALSE(UpdateLit());
    EXPECT_TRUE(env.settings.Get("ZEVSoundTo").isEmpty());
}

TEST_F(MissionPopupTest, ViewInTextEditor) {
    LaunchThree();
    Pop(1);
    EXPECT_EQ(env.launcher.calls.last(), "edit:" + missionFolder + "/alpha.mis");
}

// Nothing could take the job: no editor, no help viewer, no browser. Each says so.
TEST_F(MissionPopupTest, LauncherFailuresAreTold) {
    LaunchThree();
    env.launcher.result = false;
    struct Row {
        std::function<void()> command;
        QString message;
    };
    const QList<Row> rows = {
        {[&] { Pop(1); },
         "No text editor could be started for " + missionFolder +
             "/alpha.mis.\nName one in VISUAL or EDITOR, or choose a program for text files."},
        {[&] { Find<QAction>("mnuH_0")->trigger(); },
         "The help pages could not be opened: no program is set up to show web pages."},
        {[&] {
             Window().SetVersionFetch([](const QUrl&) { return std::optional<QByteArray>("9.0"); });
             env.prompts.QueueAnswer(MsgAnswer::Yes);
             Find<QAction>("mnuH_2")->trigger();
         },
         "No program assocationed in Windows!"},
    };
    for (const Row& row : rows) {
        env.prompts.Clear();
        row.command();
        ASSERT_FALSE(env.prompts.Records().isEmpty());
        EXPECT_EQ(env.prompts.Records().last().text, row.message);
    }
}

TEST_F(MissionPopupTest, EditMissionBriefHandsTheMissionFactsToTheEditor) {
    WriteMission("Bravo.mis", SampleMission("8.25", "500.0", "3"));
    env.WriteFile("missions/BRAVO.properties", "Name B\r\n");
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    frmBrief* seen = nullptr;
    QString brief, time, weather, clouds, map;
    const QString name = WithModal([this] { Pop(0); },
                                   [&](QDialog* d) {
                                       seen = qobject_cast<frmBrief*>(d);
                                       if (!seen) return;
                                       brief = seen->BriefName();
                                       time = seen->MisTime();
                                       weather = seen->Weather();
                                       clouds = seen->Clouds();
                                       map = seen->Map();
                                   });
    EXPECT_EQ(name, "frmBrief");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(brief, missionFolder + "/BRAVO.properties");  // the existing briefing
    EXPECT_EQ(time, "8:15");
    EXPECT_EQ(weather, "Poor");
    EXPECT_EQ(clouds, "500");
    EXPECT_EQ(map, "Smolensk");
}

TEST_F(MissionPopupTest, FirstActivationOpensTheBriefingNamedOnTheCommandLine) {
    WriteMission("alpha.mis", SampleMission());
    WriteMission("bravo.mis", SampleMission());
    const QString briefing = env.WriteFile("missions/bravo.properties", "Name B\r\n");
    ASSERT_EQ(Launch({briefing}), Result::Run);
    EXPECT_TRUE(ctx.OpenBriefing);
    QString brief;
    const QString name = WithModal(
        [this] {
            Window().show();
            Window().activateWindow();
            // The editor opens once the activation has been delivered.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !ctx.OpenBriefing; }, 3000));
            QTest::qWait(50);
        },
        [&](QDialog* d) {
            if (auto* w = qobject_cast<frmBrief*>(d)) brief = w->BriefName();
        });
    EXPECT_EQ(name, "frmBrief");
    EXPECT_EQ(brief, briefing);
    EXPECT_FALSE(ctx.OpenBriefing);
}

TEST_F(MissionPopupTest, SpawnPointsAndStationaryAircraftOpenTheirEditors) {
    QFile::copy(FixturePath("windows_bases/DF_Bases.mis"), missionFolder + "/df.mis");
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    ASSERT_TRUE(Find<QAction>("mnuMissionPop_2")->isVisible());

    // Cancelled: nothing is stored and nothing is lit.
    EXPECT_EQ(WithModal([this] { Pop(2); }), "frmDogFight");
    EXPECT_FALSE(UpdateLit());
    EXPECT_EQ(WithModal([this] { Find<QPushButton>("cmdModSA")->click(); }), "frmStatic");
    EXPECT_FALSE(UpdateLit());

    // Applied with a changed area size: the mission is modified.
    const int before = Shown().BornPlaces.at(0).Radius;
    WithModal([this] { Pop(2); },
              [](QDialog* d) {
                  auto* slider = d->findChild<QSlider*>("slide");
                  slider->setValue(slider->value() == 600 ? 700 : 600);
                  d->findChild<QPushButton*>("cmd_0")->click();
              });
    EXPECT_NE(Shown().BornPlaces.at(0).Radius, before);
    EXPECT_TRUE(UpdateLit());
}

// "Binary.mis" beside "binary.mis" would be one file where the game runs: SaveAs refuses
// it as the renames do, and says why.
TEST_F(MissionPopupTest, SaveAsRefusesANameThatDiffersOnlyInLetterCase) {
    LaunchThree();
    const QStringList before = Files();
    dialogs.QueuePath(missionFolder + "/Bravo.mis");
    Pop(5);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(env.prompts.Texts().last(),
              "Bravo.mis differs only in letter case from a file already in that folder; the "
              "game would take the two for one file.");
    EXPECT_EQ(ReadBytes(missionFolder + "/bravo.mis"),
              EncodeAnsi(SampleMission("8", "500.0", "3").join("\r\n") + "\r\n"));
}

// A name with a line break would never be listed again: "SaveAs" refuses it.
TEST_F(MissionPopupTest, SaveAsRefusesANameWithALineBreak) {
    LaunchThree();
    const QStringList before = Files();
    dialogs.QueuePath(missionFolder + "/aa\n[MAIN].mis");
    Pop(5);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(env.prompts.Texts().last(),
              "\"aa\\n[MAIN].mis\" is not a valid file name: it holds a line break.");
}

// A sound source that is no regular file, or a destination the game's code page cannot
// name, is refused with the reason; nothing is copied or attached.
TEST_F(MissionPopupTest, AddSoundFileRefusesAPipeAndANameOutsideTheCodePage) {
    LaunchThree();
    env.MakeFolder("sounds");
    const QString pipe = env.Path("sounds/pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    dialogs.QueuePath(pipe);
    Pop(3);
    EXPECT_EQ(env.prompts.Texts().last(), pipe + " is not a regular file.");

    const QString source = env.WriteFile("sounds/brief.wav", "RIFF");
    const QString zima = QString::fromUtf8("зима");
    dialogs.QueuePath(source);
    env.prompts.QueueAnswer(MsgAnswer::OK);
    dialogs.QueuePath(gameFolder + "/" + zima + ".wav");
    Pop(3);
    EXPECT_EQ(env.prompts.Texts().last(),
              "The sound file's path holds letters the game's code page cannot hold: " +
                  QString::fromUtf8("з, и, м, а") + ".\nIt was not attached.");
    EXPECT_FALSE(QFile::exists(gameFolder + "/" + zima + ".wav"));
    EXPECT_EQ(Shown().BriefSoundLine, "");
    EXPECT_FALSE(UpdateLit());
}

// The sound lands in the game folder under its name. A link standing there that leads
// nowhere or out of the game folder is never written through: the user is asked, and Yes
// replaces the link itself. A path with a line break could not be one mission line, and a
// pipe standing at the name is refused with the reason.
TEST_F(MissionPopupTest, AddSoundFileNeverWritesThroughALinkOutOfTheGameFolder) {
    LaunchThree();
    const QString source = env.WriteFile("sounds/brief.wav", "RIFF");
    env.MakeFolder("game/samples");
    const QString dangle = gameFolder + "/samples/dangle.wav";
    const QString away = env.Path("away/dangle.wav");
    ASSERT_TRUE(QFile::link(away, dangle));
    const QString real = env.WriteFile("outside/real.wav", "theirs");
    const QString out = gameFolder + "/samples/out.wav";
    ASSERT_TRUE(QFile::link(real, out));
    const auto add = [&](const QString& target, std::optional<MsgAnswer> replace) {
        dialogs.QueuePath(source);
        env.prompts.QueueAnswer(MsgAnswer::OK);
        dialogs.QueuePath(target);
        if (replace) env.prompts.QueueAnswer(*replace);
        Pop(3);
        return env.prompts.Texts().last();
    };

    EXPECT_EQ(add(dangle, MsgAnswer::No),
              "dangle.wav is a link that leads nowhere.\nDo you want to replace the link with "
              "the sound file?");
    EXPECT_TRUE(QFileInfo(dangle).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(away));
    EXPECT_EQ(Shown().BriefSoundLine, "");
    EXPECT_FALSE(UpdateLit());

    EXPECT_EQ(add(out, MsgAnswer::No),
              "out.wav is a link to " + real + ", outside the folder " + gameFolder +
                  ".\nDo you want to replace the link with the sound file?");
    EXPECT_EQ(ReadBytes(real), "theirs");

    add(dangle, MsgAnswer::Yes);
    EXPECT_FALSE(QFileInfo(dangle).isSymLink());
    EXPECT_EQ(ReadBytes(dangle), "RIFF");
    EXPECT_FALSE(QFileInfo::exists(away));
    EXPECT_EQ(Shown().BriefSoundLine, "  briefSound samples/dangle.wav");
    EXPECT_TRUE(UpdateLit());

    EXPECT_EQ(add(gameFolder + "/samples/a\nb.wav", std::nullopt),
              "The sound file's path holds a line break.\nIt was not attached.");
    EXPECT_FALSE(QFileInfo::exists(gameFolder + "/samples/a\nb.wav"));
    EXPECT_EQ(Shown().BriefSoundLine, "  briefSound samples/dangle.wav");

    const QString pipe = gameFolder + "/samples/pipe.wav";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(add(pipe, std::nullopt), "The sound file was not copied:\n" + pipe +
                                           " is not a regular file\n\nIt was not attached.");
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_EQ(Shown().BriefSoundLine, "  briefSound samples/dangle.wav");
}

// A click on the sound icon that plays nothing says why.
TEST_F(MissionPopupTest, ASoundThatIsNotPlayedSaysWhy) {
    env.WriteFile("outside.wav", "RIFF");
    env.MakeFolder("game/samples");
    ASSERT_EQ(::mkfifo(QFile::encodeName(gameFolder + "/samples/pipe.wav").constData(), 0600), 0);
    QStringList outside = SampleMission();
    outside.insert(1, "  briefSound ../outside.wav");
    WriteMission("alpha.mis", outside);
    QStringList pipe = SampleMission();
    pipe.insert(1, "  briefSound samples/pipe.wav");
    WriteMission("bravo.mis", pipe);
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    QLabel* icon = Find<QLabel>("imgSnd");
    ASSERT_TRUE(icon->isVisible());
    QTest::mouseClick(icon, Qt::LeftButton);
    ClickRow(1);
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(env.prompts.Texts(),
              (QStringList{"The briefing sound outside.wav lies outside the game folder.",
                           "The briefing sound pipe.wav is not a regular file."}));
    EXPECT_TRUE(env.launcher.calls.isEmpty());
}

TEST_F(MissionPopupTest, EmptyFolderCommandsDoNothing) {
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    for (int i : {0, 1, 3, 5, 6, 7}) Pop(i);
    for (int i : {0, 1, 2, 3}) Case(i);
    EXPECT_TRUE(env.prompts.Records().isEmpty());
    EXPECT_TRUE(dialogs.Calls().isEmpty());
    EXPECT_TRUE(env.launcher.calls.isEmpty());
}

}  // namespace

namespace {
// The file commands on copies of a demo mission, with every file of the folder checked.
class DemoPairTest : public MissionPopupTest {
protected:
    static QByteArray Demo(const QString& name) {
        return ReadBytes(QStringLiteral(ZEV_SOURCE_DIR "/demo/missions/") + name);
    }
    // The demo mission base (and its briefing) in the mission folder as name.
    void CopyDemo(const QString& base, const QString& name) {
        env.WriteFile("missions/" + name + ".mis", Demo(base + ".mis"));
        env.WriteFile("missions/" + name + ".properties", Demo(base + ".properties"));
    }
    // The last message shown; "" when none was.
    QString Told() const {
        const QStringList texts = env.prompts.Texts();
        return texts.isEmpty() ? QString() : texts.last();
    }
};

// A translated briefing has a two-letter language; "_old" is some other file. Every
// command names the files it touches and leaves that one where it is.
TEST_F(DemoPairTest, CommandsNameEveryFileTheyTouchAndNoOther) {
    CopyDemo("Smolensk_Intercept", "Smolensk_Intercept");
    const QByteArray old = Demo("Smolensk_Intercept.properties") + "old";
    env.WriteFile("missions/Smolensk_Intercept_old.properties", old);
    env.WriteFile("missions/Smolensk_Intercept_ru.properties", "Name ru\r\n");
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();

    env.prompts.QueueAnswer(MsgAnswer::No);
    Pop(6);
    EXPECT_EQ(Told(),
              "Are you sure you want to delete\nSmolensk_Intercept?\n\nThese files are deleted:\n"
              "Smolensk_Intercept.mis\nSmolensk_Intercept.properties\n"
              "Smolensk_Intercept_ru.properties");

    dialogs.QueuePath(missionFolder + "/K2.mis");
    Pop(5);
    EXPECT_EQ(Files(),
              QStringList({"K2.mis", "K2.properties", "K2_ru.properties", "Smolensk_Intercept.mis",
                           "Smolensk_Intercept.properties", "Smolensk_Intercept_old.properties",
                           "Smolensk_Intercept_ru.properties"}));

    ClickRow(1);
    ASSERT_EQ(Shown().BaseName, "Smolensk_Intercept");
    env.prompts.QueueInput("Vyazma");
    Case(0);
    EXPECT_EQ(env.prompts.Records().last().text,
              "Enter the new name for Smolensk_Intercept\n\nThese files take it:\n"
              "Smolensk_Intercept.mis\nSmolensk_Intercept.properties\n"
              "Smolensk_Intercept_ru.properties");
    EXPECT_EQ(Files(), QStringList({"K2.mis", "K2.properties", "K2_ru.properties",
                                    "Smolensk_Intercept_old.properties", "Vyazma.mis",
                                    "Vyazma.properties", "Vyazma_ru.properties"}));

    ASSERT_EQ(Shown().BaseName, "Vyazma");
    const QString moved = env.MakeFolder("moved");
    dialogs.QueuePath(moved);
    Pop(7);
    EXPECT_EQ(Told(), "Move these files to " + moved +
                          "?\n\nVyazma.mis\nVyazma.properties\n"
                          "Vyazma_ru.properties");
    EXPECT_EQ(Files("moved"),
              QStringList({"Vyazma.mis", "Vyazma.properties", "Vyazma_ru.properties"}));

    ASSERT_EQ(Shown().BaseName, "K2");
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Pop(6);
    EXPECT_EQ(Files(), QStringList{"Smolensk_Intercept_old.properties"});
    EXPECT_EQ(ReadBytes(missionFolder + "/Smolensk_Intercept_old.properties"), old);
    EXPECT_EQ(ReadBytes(moved + "/Vyazma.mis"), Demo("Smolensk_Intercept.mis"));
}

// A command that changed nothing says why; one done in part names the files done and
// those not, and the folder shows what is on disk.
TEST_F(DemoPairTest, ACommandThatFallsShortSaysSo) {
    CopyDemo("Normandy_Escort", "Normandy_Escort");
    // A Russian briefing written as escapes is long: the full folder takes the rest.
    const QByteArray russian = "Name " + QByteArray("\\u0411").repeated(400) + "\r\n";
    env.WriteFile("missions/Normandy_Escort_ru.properties", russian);
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    const QString copies = env.MakeFolder("copies");

    dialogs.QueuePath(copies + "/K2.mis");
    {
        FileSizeLimit full(2048);
        Pop(5);
    }
    const QString text = Told();
    EXPECT_TRUE(
        text.startsWith("Saving Normandy_Escort as K2.mis was done only in part.\n\n"
                        "Done:\nK2.mis\nK2.properties\n\nNot done:\nK2_ru.properties\n\n"
                        "File too large: cannot write " +
                        copies + "/K2_ru.properties"))
        << text.toStdString();
    EXPECT_EQ(Files("copies"), QStringList({"K2.mis", "K2.properties"}));
    EXPECT_EQ(Rows(), QStringList{"Normandy_Escort"});

    // Nothing written, and the reason for it.
    dialogs.QueuePath(copies + "/K3.mis");
    {
        FileSizeLimit full(16);
        Pop(5);
    }
    EXPECT_TRUE(Told().startsWith(
        "Saving Normandy_Escort as K3.mis changed no file.\n\nFile too large: cannot write "))
        << Told().toStdString();
    EXPECT_EQ(Files("copies"), QStringList({"K2.mis", "K2.properties"}));

    // A name longer than the system takes, and a write-protected briefing.
    const QStringList before = Files();
    env.prompts.QueueInput(QString(300, 'x'));
    Case(0);
    EXPECT_EQ(Told(),
              "Renaming Normandy_Escort changed no file.\n\nNormandy_Escort.mis: File name too "
              "long");
    QFile(missionFolder + "/Normandy_Escort_ru.properties").setPermissions(QFileDevice::ReadOwner);
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    Pop(6);
    EXPECT_EQ(Told(),
              "Deleting Normandy_Escort changed no file.\n\nNormandy_Escort_ru.properties is "
              "write-protected.");
    EXPECT_EQ(Files(), before);
}

// SaveAs onto a mission replaces the whole pair: the question names the target's own
// translated briefings; No changes nothing, Yes leaves none of the old mission's.
TEST_F(DemoPairTest, SaveAsOntoAMissionReplacesItsTranslatedBriefingsToo) {
    CopyDemo("Normandy_Escort", "Normandy_Escort");
    env.WriteFile("missions/Normandy_Escort_de.properties", "Name Normandie\r\n");
    CopyDemo("Smolensk_Intercept", "T_1942_Vyazma");
    env.WriteFile("missions/T_1942_Vyazma_de.properties", "Name Wjasma\r\n");
    env.WriteFile("missions/T_1942_Vyazma_ru.properties", "Name Vyazma ru\r\n");
    ASSERT_EQ(Launch(), Result::Run);
    Window().show();
    ASSERT_EQ(Shown().BaseName, "Normandy_Escort");
    QMap<QString, QByteArray> before;
    for (const QString& name : Files()) before[name] = ReadBytes(missionFolder + "/" + name);

    const auto saveOnto = [&](MsgAnswer answer) {
        dialogs.QueuePath(missionFolder + "/T_1942_Vyazma.mis");
        env.prompts.QueueAnswer(answer);
        Pop(5);
        return Told();
    };
    const QString question =
        "These files are replaced:\nT_1942_Vyazma.mis\nT_1942_Vyazma.properties\n"
        "T_1942_Vyazma_de.properties\n\nThese briefings of the mission replaced are deleted, as "
        "the copy has none in their place:\nT_1942_Vyazma_ru.properties\n\nDo you want to go on?";
    EXPECT_EQ(saveOnto(MsgAnswer::No), question);
    EXPECT_EQ(Files(), before.keys());
    for (const QString& name : before.keys())
        EXPECT_EQ(ReadBytes(missionFolder + "/" + name), before.value(name)) << name.toStdString();

    EXPECT_EQ(saveOnto(MsgAnswer::Yes), question);
    EXPECT_EQ(Files(), QStringList({"Normandy_Escort.mis", "Normandy_Escort.properties",
                                    "Normandy_Escort_de.properties", "T_1942_Vyazma.mis",
                                    "T_1942_Vyazma.properties", "T_1942_Vyazma_de.properties"}));
    for (const QString& suffix : {".mis", ".properties", "_de.properties"})
        EXPECT_EQ(ReadBytes(missionFolder + "/T_1942_Vyazma" + suffix),
                  ReadBytes(missionFolder + "/Normandy_Escort" + suffix))
            << suffix.toStdString();
}
}  // namespace
