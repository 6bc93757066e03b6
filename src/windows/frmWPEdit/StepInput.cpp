#include "windows/frmWPEdit/StepInput.h"

#include <limits>

#include "services/Numbers.h"
#include "services/Units.h"

namespace wpedit {

std::optional<qint16> AcceptedNumber(const QString& text, bool negativeAllowed) {
    if (!IsNumeric(text)) return std::nullopt;
    const double value = RoundHalfEven(Val(text), 0);
    if (value < 0 && !negativeAllowed) return std::nullopt;
    // A value that does not fit would overflow the step fields; it is refused like a letter.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

bool IsSignAlone(const QString& text, bool negativeAllowed) {
    return negativeAllowed && text.trimmed() == QStringLiteral("-");
}

QString FeetTip(const QString& metres) { return MetersToFeet(metres) + " feet"; }
QString MphTip(const QString& kmh) { return KmToMiles(kmh) + " Mph"; }

}  // namespace wpedit
