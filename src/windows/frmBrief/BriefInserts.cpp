/*
 * Builds the strings the briefing editor inserts. ReadBriefLabels fetches each of the four labels
 * from the settings under the value names of kBriefLabels, falling back to their default texts.
 * The other functions only reformat the text the caller gives them.
 */
#include "windows/frmBrief/BriefInserts.h"

#include <QRegularExpression>

#include "services/Settings.h"
#include "services/Units.h"

std::array<QString, 4> ReadBriefLabels(const Settings& settings) {
    std::array<QString, 4> labels;
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i] = settings.Get(kBriefLabels[i].valueName, kBriefLabels[i].defaultText);
    return labels;
}

QString FormatCloudHeight(const QString& clouds, bool usMeasurement) {
    // The feet figure comes from MetersToFeet applied to the metre text.
    if (usMeasurement) return MetersToFeet(clouds) + " feet";
    return clouds + " meters";
}

QString FormatInsertTime(const QString& misTime) {
    // For example "5:3" gives "05:03", with blanks allowed around it. "12:30:00" or a word does
    // not match and comes back as it is.
    static const QRegularExpression clock(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = clock.match(misTime);
    if (!m.hasMatch()) return misTime;
    return QStringLiteral("%1:%2")
        .arg(m.captured(1).toInt(), 2, 10, QChar('0'))
        .arg(m.captured(2).toInt(), 2, 10, QChar('0'));
}

QString LabelledInsert(const QString& label, const QString& value, bool labelled) {
    return labelled ? label + " " + value : value;
}

QString WrapInArmyTag(int index, const QString& text) {
    static const std::array<const char*, 3> tags{"<ARMY NONE>", "<ARMY RED>", "<ARMY BLUE>"};
    // An index outside 0..2 returns the text with no tags.
    if (index < 0 || index >= static_cast<int>(tags.size())) return text;
    return QString::fromLatin1(tags[index]) + text + "</ARMY>";
}
