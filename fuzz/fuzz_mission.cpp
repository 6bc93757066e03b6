// Mission bytes -> read -> build -> read -> build, under ASan and UBSan. The change check,
// which holds the text against lines as it builds it, must answer what building the whole
// text and comparing it answers. With ZEV_FUZZ_ROUNDTRIP=1 the round trip is checked too:
// a mission that reads completely builds to a fixed point (its built text reads completely
// again and builds to the same lines) and, nothing being edited, its first build equals
// the lines as read.
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>

#include "FuzzCheck.h"
#include "mission/MissionBuilder.h"
#include "mission/MissionLines.h"
#include "mission/MissionReader.h"
#include "mission/MissionSave.h"
#include "platform/CodePage.h"
#include "services/ErrorLog.h"

namespace {
const ErrorLog kLog;  // no file: the fuzzer must not write one

MissionRecord Read(const QByteArray& bytes) {
    MissionRecord mission;
    mission.Folder = "/missions/";
    mission.MissionFile = "fuzz.mis";
    ErrorLog log;
    MissionReaderServices services{log};
    services.gameFilePath = [](const QString& line) { return line.trimmed().section(' ', 1); };
    ReadMissionLines(mission, SplitMissionLines(DecodeAnsi(bytes)), services);
    mission.Loaded = true;
    return mission;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool roundTrip = qEnvironmentVariableIntValue("ZEV_FUZZ_ROUNDTRIP") == 1;
    const MissionRecord first =
        Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QStringList built;
    const bool builds = !first.ReadFailed && BuildMissionFile(built, first, kLog);
    ZEV_FUZZ_CHECK(SaveWouldChange(first, first.FileLines) == (!builds || built != first.FileLines),
                   "the change check answers what the built text says");
    if (!builds) return 0;
    const MissionRecord second = Read(MissionFileBytes(built));
    QStringList again;
    const bool builtAgain = !second.ReadFailed && BuildMissionFile(again, second, kLog);
    ZEV_FUZZ_CHECK(SaveWouldChange(second, built) == (!builtAgain || again != built),
                   "the change check answers what the built text says");
    if (!roundTrip) return 0;

    ZEV_FUZZ_CHECK(built == first.FileLines, "an unedited mission builds to its lines");
    ZEV_FUZZ_CHECK(!second.ReadFailed, "a built mission reads completely");
    ZEV_FUZZ_CHECK(builtAgain, "a built mission builds again");
    ZEV_FUZZ_CHECK(again == built, "a built mission is a fixed point");
    return 0;
}
