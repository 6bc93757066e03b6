// Every real mission of the corpus and every fixture, read from a copy and built again:
// unedited, the text is the file's lines; after one edit, only that edit's lines differ.
#include <QFileInfo>
#include <functional>

#include "ReaderKit.h"
#include "SaverKit.h"

namespace {

struct Copied {
    ReaderKit kit;
    MissionRecord mission;
    QStringList diskLines;  // the copy's lines after the read (an LF-only file is repaired)
};

// Reads a copy of the file in a fresh folder; the original is never opened for writing.
void ReadCopy(const QString& path, Copied& c) {
    c.kit.ReadBytesAsMission(ReadBytes(path), QFileInfo(path).fileName());
    c.mission = c.kit.state.MissionArray.value(0);
    c.diskLines =
        SplitMissionLines(DecodeAnsi(ReadBytes(c.mission.Folder + c.mission.MissionFile)));
}

QStringList BuildOf(const MissionRecord& m, Copied& c) {
    QStringList lines;
    EXPECT_TRUE(BuildMissionFile(lines, m, c.kit.env.log)) << c.kit.Log().toStdString();
    return lines;
}

// The lines that differ: what the built text holds between the common first and last
// lines, and what the original held there.
struct Difference {
    QStringList before, after;
};
Difference Diff(const QStringList& original, const QStringList& built) {
    qsizetype head = 0;
    while (head < original.size() && head < built.size() && original[head] == built[head]) ++head;
    qsizetype tail = 0;
    while (tail < original.size() - head && tail < built.size() - head &&
           original[original.size() - 1 - tail] == built[built.size() - 1 - tail])
        ++tail;
    return {original.mid(head, original.size() - head - tail),
            built.mid(head, built.size() - head - tail)};
}

struct Edit {
    const char* name;
    std::function<bool(MissionRecord&)> apply;  // false: the mission has nothing to edit
    QString written;                            // the text the changed line holds
};

const Edit kLosslessEdits[] = {
    {"cloud type",
     [](MissionRecord& m) {
         m.CloudType = m.CloudType == "5" ? "6" : "5";
         return !m.MainSpan.IsEmpty();
     },
     ""},
    {"flight fuel",
     [](MissionRecord& m) {
         if (m.Flights.isEmpty()) return false;
         m.Flights[0].Fuel = "37";
         return true;
     },
     "37"},
    {"plane skin",
     [](MissionRecord& m) {
         if (m.Flights.isEmpty()) return false;
         m.Flights[0].Slots[0].Skin = "zz test skin.bmp";
         return true;
     },
     "zz test skin.bmp"},
    {"waypoint altitude",
     [](MissionRecord& m) {
         for (FlightRecord& f : m.Flights)
             if (f.Waypoints.size() > 1) {
                 f.Waypoints[1].Altitude = "4321";
                 return true;
             }
         return false;
     },
     "4321.0"},
    {"home-base radius",
     [](MissionRecord& m) {
         if (m.BornPlaces.isEmpty()) return false;
         m.BornPlaces[0].Radius += 7;
         return true;
     },
     ""},
};

}  // namespace

TEST(LosslessRoundTrip, EveryMissionBuildsToItsOwnLinesAndAnEditChangesOnlyItsLine) {
    QStringList paths = AllMissionFixtures();
    for (const char* name : {"spawn_triggers.mis", "tabs.mis", "mixed_line_ends.mis",
                             "odd_names.mis", "huge_numbers.mis", "no_main.mis"})
        paths << FixturePath(QString("later_versions/") + name);
    ASSERT_GE(paths.size(), 3);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        Copied c;
        ReadCopy(path, c);
        ASSERT_FALSE(c.mission.ReadFailed) << c.kit.Log().toStdString();
        EXPECT_EQ(c.mission.FileLines, c.diskLines);
        const QStringList unedited = BuildOf(c.mission, c);
        ASSERT_EQ(unedited, c.diskLines);

        for (const Edit& edit : kLosslessEdits) {
            SCOPED_TRACE(edit.name);
            MissionRecord m = c.mission;
            if (!edit.apply(m)) continue;
            const Difference d = Diff(c.diskLines, BuildOf(m, c));
            EXPECT_LE(d.before.size(), 1) << d.before.join('|').toStdString();
            ASSERT_EQ(d.after.size(), 1) << d.after.join('|').toStdString();
            if (!edit.written.isEmpty())
                EXPECT_TRUE(d.after[0].contains(edit.written)) << d.after[0].toStdString();
        }
    }
}

// The corpus is only ever read: a read of a copy leaves the original bytes alone, also the
// LF-only one the reader repairs.
TEST(LosslessRoundTrip, CorpusFilesAreReadThroughCopies) {
    for (const QString& path : CorpusMissions()) {
        const QByteArray before = ReadBytes(path);
        Copied c;
        ReadCopy(path, c);
        EXPECT_EQ(ReadBytes(path), before) << path.toStdString();
    }
}
