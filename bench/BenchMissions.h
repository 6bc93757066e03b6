#pragma once
// Missions read as the program reads a shown one, for the benchmarks of what is built and
// compared from them: the corpus missions and a generated mission of 2,000 flights.
#include <QTemporaryDir>
#include <utility>

#include "BenchKit.h"
#include "mission/MissionFolder.h"
#include "mission/MissionReader.h"
#include "services/ErrorLog.h"

namespace bench {

struct ReadWorkspace {
    QTemporaryDir dir;
    ErrorLog log{dir.filePath("Error.txt")};
    MissionReaderServices services{log};
};

inline ReadWorkspace& Reading() {
    static ReadWorkspace work;
    return work;
}

// The mission read from path into MissionArray[0]; an empty state when it did not read
// completely.
inline MissionState ReadMission(const QString& path) {
    MissionState missions;
    LoadMissionArray(missions, {path}, Reading().log);
    if (LoadMission(missions, 0, Reading().services) != ReadOutcome::Read) return {};
    return missions;
}

// The corpus missions found, by short name, then "Flights2000", written to a temporary
// folder.
inline std::vector<std::pair<std::string, QString>> MissionsToBuild() {
    std::vector<std::pair<std::string, QString>> missions;
    for (const CorpusMission& m : CorpusMissions())
        if (QFileInfo::exists(CorpusPath(m))) missions.emplace_back(m.name, CorpusPath(m));
    const QString generated = Reading().dir.filePath("Flights2000.mis");
    WriteAll(generated, GeneratedMission(2000));
    missions.emplace_back("Flights2000", generated);
    return missions;
}

}  // namespace bench
