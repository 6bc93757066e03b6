/*
 * Flags for the aircraft chooser, with its own list of 22 keys, which adds "USA" and leaves out
 * "nl" compared with FlagKeys. ChooserFlag paints the USA flag at run time and takes every other
 * listed key from FlagIcon. It falls back to the neutral flag for an unlisted non-empty key.
 */
#include "windows/frmChgAC/ChooserFlags.h"

#include <QPainter>
#include <QPixmap>

#include "widgets/FlagIcons.h"

namespace chgac {

const QStringList& ChooserFlagKeys() {
    static const QStringList keys = {"Finland",   "USA",   "None", "Neutral", "France", "Germany",
                                     "Hungary",   "Italy", "RAF",  "IJA",     "IJN",    "USSR",
                                     "Romanian",  "RNZAF", "NL",   "Poland",  "RN",     "RAAF",
                                     "Slovakian", "USMC",  "USN",  "USAAF"};
    return keys;
}

namespace {
// A new 16x12 pixmap is painted on each call: red stripes on the even rows, a blue canton at the
// top left and a grey one-pixel border.
QIcon DrawUsa() {
    QPixmap pix(16, 12);
    pix.fill(Qt::white);
    QPainter p(&pix);
    for (int y = 0; y < 12; y += 2) p.fillRect(0, y, 16, 1, QColor(0xb2, 0x22, 0x34));
    p.fillRect(0, 0, 7, 6, QColor(0x3c, 0x3b, 0x6e));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(0, 0, 15, 11);
    return QIcon(pix);
}
}  // namespace

QIcon ChooserFlag(const QString& key) {
    if (key == QLatin1String("USA")) return DrawUsa();
    // A country the program has no flag for (an add-on air force) shows the neutral one.
    if (!ChooserFlagKeys().contains(key)) return key.isEmpty() ? QIcon() : FlagIcon("Neutral");
    return FlagIcon(key);
}

}  // namespace chgac
