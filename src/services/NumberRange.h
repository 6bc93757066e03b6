#pragma once
// Numbers that go into a mission file must stay readable there: finite, written without
// an exponent, and inside the range of the field that holds them. These helpers tell
// such a number from one that is not, for the reader (a value out of range is not
// understood) and for edits (a typed or computed value out of range is refused).
#include <QString>
#include <QStringView>
#include <optional>

// A closed range of a field and the words that name it in a message.
struct FieldRange {
    double Low = 0;
    double High = 0;
};

// True for a plain decimal number: an optional sign, digits with at most one ".", and at
// least one digit; no blanks, no exponent, no "inf" or "nan".
bool IsPlainDecimal(QStringView text);

// The value of a plain decimal number inside range; nothing for any other text.
std::optional<double> PlainValueIn(QStringView text, FieldRange range);

// The value of a finite number inside range, whatever its form; nothing otherwise.
std::optional<double> FiniteIn(double value, FieldRange range);

// The value of a text that is a number (IsNumeric) and lies inside range, as typed or
// stored; nothing otherwise.
std::optional<double> NumberIn(const QString& text, FieldRange range);

// "Enter a number from <low> to <high> <unit>." for a refused value.
QString RangeMessage(FieldRange range, const QString& unit);

// The refusal of a typed text, naming the field and the text: <field>: "<typed>" is
// refused. <rule>
QString TypedRefusal(const QString& field, const QString& typed, const QString& rule);

// Ranges of the mission fields the program edits (metres, km/h, hours).
inline constexpr FieldRange kAltitudeRange{0, 30000};
inline constexpr FieldRange kSpeedRange{0, 3000};
