// Every file the program writes keeps one rule, whatever stands at the name it writes: a
// link that leads out of the writer's folder or nowhere is never written through (it is
// refused, or replaced by the file itself where the user agreed), and a pipe or a folder
// is refused. No writer waits at the pipe. The user's own links are followed wherever they
// lead, and the link stays: the mission read through its link, and the program's own
// settings file and log (whose link, leading nowhere, makes its target).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "ReliabilityKit.h"
#include "mission/BriefingFile.h"
#include "mission/MissionFileCommands.h"
#include "mission/MissionLines.h"
#include "mission/MissionPairs.h"
#include "mission/MissionUtilities.h"
#include "platform/AtomicFile.h"
#include "platform/RegistryStore.h"
#include "services/DesktopEntry.h"
#include "services/IniFiles.h"

namespace {
enum class Obstacle { LinkOut, Dangling, Pipe, Folder };

// What a writer does with a link at its name.
enum class AtItsLink {
    Refuses,
    Replaces,  // the user agreed to replace what stands at the name
    Follows,   // the user's own link, read through: written where it leads
    Makes,     // the program's own file: followed, and one that leads nowhere makes its target
};

struct Writer {
    const char* what;
    // The name the writer writes (a file may be put there first, as the writer finds it).
    std::function<QString(SavedMissionKit&)> name;
    std::function<void(SavedMissionKit&)> write;
    AtItsLink link = AtItsLink::Refuses;
};

bool IsKind(const QString& path, mode_t kind) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

void SaveEdited(SavedMissionKit& kit, bool backupOn) {
    kit.Edit("3");
    SaveContext context = kit.Context(backupOn);
    UpdateChanges(kit.state, context);
}

QString SourceFile(SavedMissionKit& kit) { return kit.env.WriteFile("source/s.bin", "new bytes"); }
}  // namespace

TEST(WriteRule, NoWriterWritesThroughALinkOutOfItsFolderNorIntoAPipeOrAFolder) {
    const Writer writers[] = {
        {"the mission save", [](auto& k) { return k.path; },
         [](auto& k) {
             // Read as it stands where it can be: a link out of the folder, read through.
             if (QFileInfo(k.path).isFile()) k.Reload("a.mis");
             SaveEdited(k, false);
         },
         AtItsLink::Follows},
        {"the temporary copy", [](auto& k) { return k.env.paths.TempCopyPath(); },
         [](auto& k) { SaveEdited(k, false); }},
        {"the backup", [](auto& k) { return k.env.paths.BackupFolder() + "/a.mis.bak"; },
         [](auto& k) { SaveEdited(k, true); }},
        {"the line-end repair",
         [](auto& k) { return k.env.WriteFile("missions/lf.mis", "[MAIN]\n  MAP x\n[Wing]\n"); },
         [](auto& k) { FixLineBreaks(k.env.Path("missions/lf.mis"), k.env.paths.BackupFolder()); },
         AtItsLink::Follows},
        {"the briefing",
         [](auto& k) {
             return k.env.WriteFile("missions/a.properties",
                                    "Name A\r\nShort \r\nDescription \r\n");
         },
         [](auto& k) {
             SaveBriefingFile(k.env.Path("missions/a.properties"), {"New", "", ""}, true,
                              k.env.paths, k.env.log);
         }},
        {"the sound copy", [](auto& k) { return k.env.Path("game/samples/s.wav"); },
         [](auto& k) { CopyFileIntoFolder(SourceFile(k), k.env.Path("game/samples/s.wav")); },
         AtItsLink::Replaces},
        {"skin import", [](auto& k) { return k.env.Path("game/skins/s.bmp"); },
         [](auto& k) {
             CopyFileAtomically(SourceFile(k), k.env.Path("game/skins/s.bmp"), IfExists::Replace,
                                nullptr, AtLink::Replace);
         },
         AtItsLink::Replaces},
        {"the skin notes",
         [](auto& k) { return k.env.paths.AircraftImagesFolder() + "/Spitfire.ini"; },
         [](auto& k) {
             WriteIni(k.env.paths.AircraftImagesFolder() + "/Spitfire.ini", "s", "Skinner", "Me");
         }},
        {"Convert", [](auto& k) { return k.env.Path("converted/a.mis"); },
         [](auto& k) { CopyMissionNoPlayer(k.path, k.env.Path("converted"), "a.mis"); },
         AtItsLink::Replaces},
        {"copy (Save As, replacing agreed)", [](auto& k) { return k.env.Path("copies/b.mis"); },
         [](auto& k) {
             SaveMissionPairAs(k.path, k.env.Path("copies/b.mis"), true,
                               [](const QStringList&, const QStringList&) { return true; });
         },
         AtItsLink::Replaces},
        {"copy (Copy From)", [](auto& k) { return k.env.Path("into/a.mis"); },
         [](auto& k) { CopyMissionPairs({k.path}, k.env.Path("into")); }},
        {"rename", [](auto& k) { return k.env.Path("missions/b.mis"); },
         [](auto& k) { RenameMissionPair(k.path, "b"); }},
        {"the settings file", [](auto& k) { return k.env.WriteFile("config/registry.json", "{}"); },
         [](auto& k) {
             RegistryStore(k.env.Path("config/registry.json"))
                 .WriteText(RootKey::CurrentUser, "Software\\ZEV", "GamePath", "/games");
         },
         AtItsLink::Makes},
        {"the error log", [](auto& k) { return k.env.paths.ErrorLogPath(); },
         [](auto& k) { k.env.log.LogError("a line", "Test"); }, AtItsLink::Makes},
        {"the desktop entry", [](auto& k) { return DesktopEntryPath(k.env.Path("data")); },
         [](auto& k) { WriteDesktopAssociation("/opt/zev", k.env.Path("data"), nullptr); }},
        {"the MIME files", [](auto& k) { return MimePackagePath(k.env.Path("data")); },
         [](auto& k) { WriteDesktopAssociation("/opt/zev", k.env.Path("data"), nullptr); }},
    };
    const std::pair<Obstacle, const char*> obstacles[] = {{Obstacle::LinkOut, "link out"},
                                                          {Obstacle::Dangling, "dangling link"},
                                                          {Obstacle::Pipe, "pipe"},
                                                          {Obstacle::Folder, "folder"}};
    for (const Writer& w : writers) {
        for (const auto& [obstacle, shown] : obstacles) {
            SCOPED_TRACE(std::string(w.what) + ", " + shown);
            SavedMissionKit kit(ReadBytes(FixturePath("save/Coop_Edit.mis")));
            const QString name = w.name(kit);
            // What the writer would have found there goes to a file outside its folder.
            const QByteArray found = QFileInfo(name).isFile() ? ReadBytes(name) : "outside";
            QFile::remove(name);
            QDir().mkpath(QFileInfo(name).absolutePath());
            const QString outside = kit.env.WriteFile("elsewhere/outside", found);
            const QString gone = kit.env.Path("elsewhere/gone");
            int reader = -1;
            switch (obstacle) {
                case Obstacle::LinkOut:
                    ASSERT_TRUE(QFile::link(outside, name));
                    break;
                case Obstacle::Dangling:
                    ASSERT_TRUE(QFile::link(gone, name));
                    break;
                case Obstacle::Pipe:
                    ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
                    // With a reader, a writer that opens the pipe does not wait but shows.
                    reader = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK);
                    break;
                case Obstacle::Folder:
                    ASSERT_TRUE(QDir().mkpath(name));
                    break;
            }
            w.write(kit);
            switch (obstacle) {
                case Obstacle::LinkOut:
                case Obstacle::Dangling: {
                    const bool follows = w.link == AtItsLink::Follows || w.link == AtItsLink::Makes;
                    if (follows && obstacle == Obstacle::LinkOut)
                        EXPECT_NE(ReadBytes(outside), found) << "not written where it leads";
                    else
                        EXPECT_EQ(ReadBytes(outside), found);
                    EXPECT_EQ(QFileInfo::exists(gone),
                              w.link == AtItsLink::Makes && obstacle == Obstacle::Dangling);
                    EXPECT_TRUE(w.link == AtItsLink::Replaces ? IsKind(name, S_IFREG)
                                                              : IsKind(name, S_IFLNK));
                    break;
                }
                case Obstacle::Pipe: {
                    EXPECT_TRUE(IsKind(name, S_IFIFO));
                    char byte = 0;
                    EXPECT_LE(::read(reader, &byte, 1), 0) << "written into the pipe";
                    ::close(reader);
                    break;
                }
                case Obstacle::Folder:
                    EXPECT_TRUE(IsKind(name, S_IFDIR));
                    EXPECT_TRUE(QDir(name).isEmpty());
                    break;
            }
        }
    }
}
