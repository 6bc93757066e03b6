// The home-base editor over a copy of a real dogfight mission and the shipped pool: bases
// list aircraft by the game's home-base names, and what the user moves is what is saved.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "TestKit.h"
#include "mission/MissionDocument.h"
#include "mission/MissionReader.h"
#include "mission/MissionSave.h"
#include "widgets/ArrowUpDown.h"
#include "windows/frmDogFight/frmDogFight.h"

namespace {

const QString kMission = "Iasi44194405010.mis";

class CorpusBasesTest : public ::testing::Test {
protected:
    CorpusBasesTest() : ctx(env.Services()) {}

    void SetUp() override {
        QString source;
        for (const QString& path : CorpusMissions())
            if (QFileInfo(path).fileName() == kMission) source = path;
        if (source.isEmpty()) GTEST_SKIP() << "no corpus of real missions beside the checkout";
        env.WriteFile("app/ZEV_DF.txt",
                      ReadBytes(QStringLiteral(ZEV_SOURCE_DIR) + "/data/ZEV_DF.txt"));
        original = ReadBytes(source);
        path = env.WriteFile("missions/" + kMission, original);
        ctx.document.LoadFolder({path}, env.log);
        ctx.document.SetCurMission(0);
        ASSERT_EQ(ctx.document.ReadCurrent(MissionReaderServices{env.log}), ReadOutcome::Read);
        win = std::make_unique<frmDogFight>(ctx);
        win->SetBases(ctx.document.Current()->BornPlaces);
        // As the caller does: Apply's result is applied through the document.
        QObject::connect(win.get(), &QDialog::finished, win.get(), [this] {
            if (win->frmCancel() == 0) ctx.document.ReplaceBornPlaces(win->WorkingCopy());
        });
        win->show();
    }

    QTreeWidget* List(int i) const {
        return win->findChild<QTreeWidget*>(i == 0 ? "lstAC_0" : "lstAC_1");
    }
    QStringList Rows(int i) const {
        QStringList texts;
        for (int r = 0; r < List(i)->topLevelItemCount(); ++r)
            texts << List(i)->topLevelItem(r)->text(0);
        return texts;
    }
    void Move(int from, const QString& text) {
        for (int r = 0; r < List(from)->topLevelItemCount(); ++r)
            List(from)->topLevelItem(r)->setSelected(List(from)->topLevelItem(r)->text(0) == text);
        QTest::mouseClick(win->findChild<QPushButton*>(from == 0 ? "cmd1_0" : "cmd1_1"),
                          Qt::LeftButton);
    }
    void StepTo(int base) {
        auto* upd = win->findChild<ArrowUpDown*>("upd");
        while (upd->Value() < base) QTest::mouseClick(upd->UpButton(), Qt::LeftButton);
    }

    TestEnv env;
    AppContext ctx;
    std::unique_ptr<frmDogFight> win;
    QByteArray original;
    QString path;
};

}  // namespace

TEST_F(CorpusBasesTest, ABaseAircraftMovesOutAndInOnceAndTheSaveWritesIt) {
    const QString p39 = "P-39Q-1 1944", yak = "Yak-3 1944";
    StepTo(4);
    EXPECT_EQ(Rows(0), QStringList({p39}));
    EXPECT_FALSE(Rows(1).contains(p39));

    Move(1, yak);
    EXPECT_EQ(Rows(0), QStringList({p39, yak}));
    Move(0, p39);  // the base's own entry leaves ...
    EXPECT_EQ(Rows(0), QStringList({yak}));
    EXPECT_EQ(Rows(1).count(p39), 1);
    Move(1, p39);  // ... and comes back once, after the aircraft that stayed
    EXPECT_EQ(Rows(0), QStringList({yak, p39}));
    EXPECT_EQ(Rows(1).count(p39), 0);
    EXPECT_EQ(win->WorkingCopy()[4].AircraftList, QStringList({"Yak-3", "P-39Q-1"}));
    Move(0, p39);
    QTest::mouseClick(win->findChild<QPushButton*>("cmd_0"), Qt::LeftButton);
    ASSERT_EQ(win->frmCancel(), 0);

    ASSERT_TRUE(ctx.document.IsModified());
    SaveContext context{env.paths, env.log, env.prompts, false, "ZEV", {}};
    ASSERT_TRUE(ctx.document.SaveModified(context));

    // Only base 4's list differs from the file's; every other line of the group keeps its
    // bytes, trailing blanks included. What follows the group stays as it was.
    const QByteArray saved = ReadBytes(path);
    const QByteArray start = "[BornPlace]\r\n", next = "[MDS_BornPlace_";
    const qsizetype from = original.indexOf(start), to = original.indexOf(next);
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    QByteArray expectedGroup = original.mid(from, to - from);
    expectedGroup.replace("[BornPlace4]\r\n  P-39Q-1 \r\n", "[BornPlace4]\r\n  Yak-3\r\n");
    const qsizetype savedFrom = saved.indexOf(start), savedTo = saved.indexOf(next);
    ASSERT_GT(savedFrom, 0);
    EXPECT_EQ(QString::fromLatin1(saved.mid(savedFrom, savedTo - savedFrom)).toStdString(),
              QString::fromLatin1(expectedGroup).toStdString());
    EXPECT_TRUE(saved.mid(savedTo) == original.mid(to));
}
