// A missions folder whose files are links into a shared collection: each mission is
// editable, the status bar says where it is saved, and "Update" and Exit > Yes write the
// collection's file through the link, which stays.
#include <QCheckBox>
#include <QLabel>

#include "AnswersFixture.h"

namespace linked_missions_test {

class LinkedMissions : public AnswersFixture {
protected:
    // The demo mission in the collection, linked from the missions folder.
    QString Linked(const QString& name) {
        const QString shared = env.WriteFile("shared collection/" + name, ReadBytes(Demo(name)));
        env.MakeFolder("missions");
        EXPECT_TRUE(QFile::link(shared, env.Path("missions/" + name)));
        return shared;
    }
};

TEST_F(LinkedMissions, AnEditIsSavedIntoTheCollectionsFile) {
    for (const bool viaExit : {false, true}) {
        SCOPED_TRACE(viaExit ? "Exit > Yes" : "Update");
        const QString shared = Linked("Smolensk_Intercept.mis");
        QStringList saved = FileLines(shared);
        saved.insert(saved.indexOf("  CloudType 3"), "  WEAPONSCONSTANT 1");
        Start();
        EXPECT_EQ(Find<QLabel>("staBar_1")->text(),
                  "Smolensk_Intercept.mis is a link: it is saved to " + shared);
        ASSERT_TRUE(Find<QCheckBox>("chkWL")->isEnabled());
        Find<QCheckBox>("chkWL")->click();
        ASSERT_TRUE(UpdateLit());
        if (viaExit) {
            env.prompts.QueueAnswer(MsgAnswer::Yes);
            Find<QPushButton>("cmd_1")->click();
        } else {
            Update();
        }
        EXPECT_FALSE(viaExit ? Window().isVisible() : UpdateLit());
        EXPECT_EQ(FileLines(shared), saved);
        EXPECT_TRUE(QFileInfo(env.Path("missions/Smolensk_Intercept.mis")).isSymLink());
        EXPECT_FALSE(env.prompts.Texts().join('|').contains("fail"))
            << env.prompts.Texts().join('|').toStdString();
        Window().close();
        QFile::remove(env.Path("missions/Smolensk_Intercept.mis"));
        env.prompts.Clear();
    }
}

}  // namespace linked_missions_test
