// Briefing bytes -> parse -> write -> parse: what the editor writes reads back as the
// same three texts, and writing those again gives the same bytes.
#include <QByteArray>
#include <cstdint>

#include "FuzzCheck.h"
#include "mission/BriefingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BriefingText first =
        ParseBriefing(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray written = BriefingBytes(first);
    const BriefingText second = ParseBriefing(written);
    ZEV_FUZZ_CHECK(second.Name == first.Name && second.Short == first.Short &&
                       second.Description == first.Description,
                   "a briefing reads back after a save as it was read");
    ZEV_FUZZ_CHECK(BriefingBytes(second) == written,
                   "a written briefing writes again to the same bytes");
    return 0;
}
