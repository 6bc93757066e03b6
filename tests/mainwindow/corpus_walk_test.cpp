// Every mission of the shared corpus and the demo (copies), shown as a user looks around:
// each mission, each flight with its plane frames, each secondary window opened and
// cancelled. Nothing of it is an edit: "Update" stays dark, a save would write the file's
// lines as they are, and no file of the folder changes.
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "AnswersFixture.h"
#include "mainwindow/flights/FlightWidgets.h"

namespace corpus_walk_test {

using namespace flights;

class CorpusWalk : public AnswersFixture {
protected:
    QString ShownPath() const { return Shown().Folder + Shown().MissionFile; }

    void ExpectUntouched(const char* after) {
        SCOPED_TRACE(after);
        EXPECT_FALSE(UpdateLit());
        EXPECT_FALSE(ctx.document.IsModified());
        EXPECT_EQ(Shown(), ctx.document.Baselines().at(ctx.document.CurMission()));
        ASSERT_FALSE(Shown().ReadFailed) << Shown().ProblemText.toStdString();
        EXPECT_EQ(Built(), FileLines(ShownPath()));
    }
    // The demo game's skins, pilots and nose art, so the plane frames show pictures.
    void CopyDemoPaintSchemes() {
        const QString from = QStringLiteral(ZEV_SOURCE_DIR "/demo/game/PaintSchemes");
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            env.WriteFile("game/PaintSchemes/" + QDir(from).relativeFilePath(file),
                          ReadBytes(file));
        }
    }
    // Opens a secondary window and cancels it; the window's name.
    static QString OpenAndCancel(const std::function<void()>& open) {
        return WhileModal(open, [](QWidget& window) { Cancel(window); });
    }
};

TEST_F(CorpusWalk, LookingAtEverythingChangesNothing) {
    QStringList sources = CorpusMissions();
    for (const char* demo : {"Kuban_Sweep", "Normandy_Escort", "Smolensk_Intercept"}) {
        sources << Demo(QString(demo) + ".mis");
        Copy(Demo(QString(demo) + ".properties"));
    }
    for (const QString& source : sources) Copy(source);
    CopyDemoPaintSchemes();
    Start();
    const QStringList files = QDir(missionFolder).entryList(QDir::Files, QDir::Name);
    // The files once shown: the reader mends an LF-only file the first time it reads it.
    QHash<QString, QByteArray> bytes;
    const int missions = Find<QListWidget>("lstMission")->count();
    ASSERT_EQ(missions, sources.size());

    QStringList windows;
    for (int row = 0; row < missions; ++row) {
        ClickRow(row);
        ASSERT_EQ(ctx.document.CurMission(), row);
        SCOPED_TRACE(Shown().MissionFile.toStdString());
        bytes[ShownPath()] = ReadBytes(ShownPath());
        ExpectUntouched("shown");

        windows << OpenAndCancel([this] { Trigger("mnuMissionPop_0"); });
        if (Shown().HasBornPlace) windows << OpenAndCancel([this] { Trigger("mnuMissionPop_2"); });
        if (auto* statics = Find<QPushButton>("cmdModSA"); statics->isEnabled())
            windows << OpenAndCancel([statics] { statics->click(); });
        Find<QPushButton>("cmdCount")->click();
        ExpectUntouched("the mission's windows");

        for (int f = 0; f < Shown().Flights.size(); ++f) {
            SCOPED_TRACE(Shown().Flights[f].WingName.toStdString());
            ClickFlight(f);
            ASSERT_EQ(ctx.document.CurFlight(), f);
            ExpectUntouched("the flight and its planes shown");
            for (int item : {kChangeAircraft, kDuplicate, kEditWaypoints})
                windows << OpenAndCancel([this, item] { PopUp(item); });
            // A plane's skin shown as a link opens its picture.
            for (int p = 0; p < 4; ++p) {
                QLabel* skin = Pane()->Frame(p).lbl2;
                if (skin->isEnabled() && ForeRef(skin) == kBlue)
                    windows << OpenAndCancel([skin] { QTest::mouseClick(skin, Qt::LeftButton); });
            }
            ExpectUntouched("the flight's windows");
        }
    }
    windows << OpenAndCancel([this] { Trigger("mnuTools_0"); });
    windows << OpenAndCancel([this] { Trigger("mnuTools_5"); });
    ExpectUntouched("the Tools windows");
    windows.removeAll(QString());
    windows.removeDuplicates();
    windows.sort();
    EXPECT_EQ(windows, (QStringList{"frmBrief", "frmChgAC", "frmDogFight", "frmPrefs", "frmSkins",
                                    "frmStatic", "frmView", "frmWP", "frmWPEdit"}));

    // Nothing but the aircraft counts was told, no question came up, and no file was
    // written.
    for (const PromptRecord& prompt : env.prompts.Records()) {
        EXPECT_EQ(prompt.buttons, MsgButtons::OK) << prompt.text.toStdString();
        EXPECT_EQ(prompt.icon, MsgIcon::Information) << prompt.text.toStdString();
    }
    EXPECT_EQ(QDir(missionFolder).entryList(QDir::Files, QDir::Name), files);
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        EXPECT_EQ(ReadBytes(it.key()), it.value()) << it.key().toStdString();
}

// The demo's missions hold only values their controls can show: every control shows the
// file's value, and no file a plane names is missing from its list (Normandy_Escort's
// cloud height of 3000 showed 2500, where the up-down ends, and could not be typed back).
TEST_F(CorpusWalk, TheDemoMissionsShowWhatTheyHold) {
    for (const char* demo : {"Kuban_Sweep", "Normandy_Escort", "Smolensk_Intercept"})
        Copy(Demo(QString(demo) + ".mis"));
    CopyDemoPaintSchemes();
    Start();
    const FlightPanelWidgets& panel = Pane()->PanelWidgets();
    for (int row = 0; row < 3; ++row) {
        ClickRow(row);
        const MissionRecord& m = Shown();
        SCOPED_TRACE(m.MissionFile.toStdString());
        EXPECT_EQ(Find<QLineEdit>("txtWeather")->text(), m.CloudHeight);
        EXPECT_EQ(Find<QComboBox>("cboWeather")->currentIndex(), m.CloudType.toInt());
        for (int f = 0; f < m.Flights.size(); ++f) {
            const FlightRecord& flight = m.Flights[f];
            SCOPED_TRACE(flight.WingName.toStdString());
            ClickFlight(f);
            EXPECT_EQ(panel.cboPlanes->currentText(), flight.Planes);
            EXPECT_EQ(panel.cboSkill->currentIndex(),
                      flight.Skill == "Custom" ? 4 : flight.Skill.toInt());
            EXPECT_EQ(panel.txtFuel->text(), flight.Fuel);
            EXPECT_EQ(panel.txtDStart->text(), flight.StartTime.isEmpty() ? "0" : flight.StartTime);
            for (int p = 0; p < flight.Planes.toInt(); ++p)
                for (QLabel* label :
                     {Pane()->Frame(p).lbl2, Pane()->Frame(p).lbl3, Pane()->Frame(p).lbl4})
                    EXPECT_NE(ForeRef(label), kRed) << p << label->objectName().toStdString();
        }
    }
    EXPECT_FALSE(LogText().contains("LoadFlight")) << LogText().toStdString();
}

}  // namespace corpus_walk_test
