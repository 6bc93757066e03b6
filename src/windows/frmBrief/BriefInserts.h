#pragma once
// The texts the briefing editor inserts: mission facts (map, weather, cloud height,
// time), optionally after their labels, and the coop army tags around a selection.
// Labels live in the settings under the names below, with these defaults.
#include <QString>
#include <array>

class Settings;

enum class BriefInsert { Map = 0, Weather = 1, CloudHeight = 2, Time = 3, AircraftCount = 4 };

struct BriefLabelSetting {
    const char* valueName;
    const char* defaultText;
};

// In the order of the "Modify Labels" items: map, weather, cloud height, time.
inline constexpr std::array<BriefLabelSetting, 4> kBriefLabels{{
    {"BriefMaplbl", "Mission Map: "},
    {"BriefWeatherlbl", "Mission Weather: "},
    {"BriefCloudlbl", "Mission Cloud height: "},
    {"BriefTimelbl", "Mission Time: "},
}};

// The four current labels from the settings.
std::array<QString, 4> ReadBriefLabels(const Settings& settings);

// Cloud height in metres as inserted: "<m> meters", or in feet "<ft> feet".
QString FormatCloudHeight(const QString& clouds, bool usMeasurement);

// A clock text "H:MM" with two-digit hours ("5:30" gives "05:30"); a text that is no
// clock time comes back unchanged.
QString FormatInsertTime(const QString& misTime);

// The value with its label in front when labelled: the label, one blank, the value.
QString LabelledInsert(const QString& label, const QString& value, bool labelled);

// "<ARMY NONE>", "<ARMY RED>", "<ARMY BLUE>" (index 0-2) around text, closed by
// "</ARMY>". Any other index leaves text as it is.
QString WrapInArmyTag(int index, const QString& text);
