// Hostile mission files, one row each with what must come of reading, showing the sound
// and saving an edit. The files are in tests/fixtures/hostile/ (the malformed headers and
// numbers are shared with the reader's tests in later_versions/); a 10 MB line and a link
// are made here.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ReliabilityKit.h"
#include "mission/MissionFolder.h"
#include "services/reference/PaintSchemes.h"

namespace {
enum class Save { Written, Refused };

struct Row {
    const char* name;  // file in tests/fixtures/hostile, or a case made here
    ReadOutcome read;
    int lines;  // lines stored as read
    int flights;
    Save save;          // of an edit (the first flight's skill; none when there is no flight)
    const char* sound;  // BriefSoundPath below the game folder, "-" for none
};

const Row kRows[] = {
    {"empty.mis", ReadOutcome::Read, 0, 0, Save::Written, "-"},
    {"binary.mis", ReadOutcome::Read, 17, 0, Save::Written, "-"},
    {"nul_bytes.mis", ReadOutcome::Read, 23, 1, Save::Written, "-"},
    {"c1_bytes.mis", ReadOutcome::Read, 22, 1, Save::Written, "-"},
    {"lone_cr.mis", ReadOutcome::Read, 20, 1, Save::Written, "-"},
    {"outside_paths.mis", ReadOutcome::Read, 24, 1, Save::Written, "-"},
    {"absolute_sound.mis", ReadOutcome::Read, 21, 1, Save::Written, "etc/passwd"},
    {"ten_mb_line", ReadOutcome::Read, 21, 1, Save::Written, "-"},
    // A link out of the missions' folder is the user's own: saved where it leads.
    {"link", ReadOutcome::Read, 20, 1, Save::Written, "-"},
    {"indented_bracket.mis", ReadOutcome::Read, 19, 1, Save::Written, "-"},
    {"../later_versions/odd_names.mis", ReadOutcome::Read, 17, 1, Save::Written, "-"},
    {"../later_versions/malformed_sections.mis", ReadOutcome::Incomplete, 12, 0, Save::Refused,
     "-"},
    {"../later_versions/huge_numbers.mis", ReadOutcome::Read, 18, 1, Save::Written, "-"},
    {"../later_versions/huge_route_number.mis", ReadOutcome::Incomplete, 12, 1, Save::Refused, "-"},
    {"../later_versions/no_main.mis", ReadOutcome::Read, 12, 1, Save::Written, "-"},
};

bool Hostile(const QString& line) {
    if (line.size() > 1000 || line.contains("..") || line.contains("/etc/")) return true;
    for (const QChar c : line)
        if ((c.unicode() < 0x20 && c != '\t') || (c.unicode() >= 0x80 && c.unicode() < 0xA0) ||
            QStringLiteral(
                "\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D"
                "\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E"
                "\u0178")
                .contains(c))
            return true;
    return false;
}

struct HostileKit : SaverKit {
    MissionState state;
    QString game = env.MakeFolder("game");
    QString path;

    explicit HostileKit(const QString& name) {
        env.WriteFile("outside/brief.wav", "RIFF outside");
        if (name == "ten_mb_line") {
            QByteArray bytes = ReadBytes(FixturePath("hostile/plain.mis"));
            bytes.insert(bytes.indexOf("  TIME"),
                         "  LongLine " + QByteArray(10 * 1024 * 1024, 'x') + "\r\n");
            path = env.WriteFile("missions/ten_mb_line.mis", bytes);
        } else if (name == "link") {
            const QString target =
                env.WriteFile("elsewhere/plain.mis", ReadBytes(FixturePath("hostile/plain.mis")));
            env.MakeFolder("missions");
            path = env.Path("missions/link.mis");
            QFile::link(target, path);
        } else {
            path = env.WriteFile("missions/" + QFileInfo(name).fileName(),
                                 ReadBytes(FixturePath("hostile/" + name)));
        }
        LoadMissionArray(state, {path}, env.log);
        services.gameFilePath = [this](const QString& line) { return GetGameFilePath(game, line); };
    }
};
}  // namespace

TEST(HostileFiles, EachRowReadsShowsAndSavesAsExpected) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        HostileKit kit(row.name);
        const QByteArray before = ReadBytes(kit.path);
        ASSERT_EQ(LoadMission(kit.state, 0, kit.services), row.read) << kit.Log().toStdString();
        MissionRecord& m = kit.state.MissionArray[0];
        EXPECT_EQ(m.FileLines.size(), row.lines);
        ASSERT_EQ(m.Flights.size(), row.flights);
        EXPECT_EQ(ReadBytes(kit.path), before) << "showing a mission must not write it";
        const QString sound = QString(row.sound) == "-" ? QString() : kit.game + "/" + row.sound;
        EXPECT_EQ(m.BriefSoundPath, sound);

        const QStringList readLines = m.FileLines;
        kit.state.MissionSnapshot = kit.state.MissionArray;
        if (row.flights > 0) m.Flights[0].Skill = "3";
        m.IsModified = true;
        SaveContext context{kit.env.paths, kit.env.log, kit.env.prompts, true, "ZEV", nullptr};
        const bool saved = UpdateChanges(kit.state, context);
        EXPECT_EQ(saved, row.save == Save::Written)
            << kit.env.prompts.Texts().join(" | ").toStdString();
        if (!saved) {
            EXPECT_EQ(ReadBytes(kit.path), before);
            continue;
        }
        // Read back: the edit is there, every line holding what makes the file hostile
        // (control or C1 bytes, a huge line, a path) is written back as it was read, and so
        // is every other line but the edited one.
        MissionState again;
        LoadMissionArray(again, {kit.path}, kit.env.log);
        LoadMission(again, 0, kit.services);
        const MissionRecord& back = again.MissionArray[0];
        ASSERT_EQ(back.Flights.size(), row.flights);
        if (row.flights > 0) EXPECT_EQ(back.Flights[0].Skill, "3");
        QStringList kept;
        for (const QString& line : back.FileLines) kept << line.trimmed();
        for (const QString& line : readLines)
            if (Hostile(line))
                EXPECT_TRUE(kept.contains(line.trimmed())) << line.left(80).toStdString();
        QStringList added = back.FileLines, dropped;
        for (const QString& line : readLines)
            if (!added.removeOne(line)) dropped << line;
        EXPECT_LE(added.size(), 1) << added.join(" | ").left(200).toStdString();
        for (const QString& line : added + dropped)
            EXPECT_TRUE(line.contains("Skill")) << line.left(80).toStdString();
    }
}
