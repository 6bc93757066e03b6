#pragma once
// Small text routines the mission reader (and the text builder) use to recognise lines.
// No state, no logging: every routine has a defined result for any input.
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// Blanks in a mission line: the game writes spaces, hand-edited files also hold tabs.
inline bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Wildcard match of a whole text: "*" any run of characters, "?" one character, "#" one
// decimal digit; every other character matches itself exactly. Callers pass the
// lower-cased line and a lower-case pattern, so letter case never matters.
bool MatchesPattern(QStringView text, QStringView pattern);

// A text lower-cased as QString::toLower does it, or case-folded as QString::toCaseFolded
// does it. A plain ASCII text (nearly every name and line of a mission, where both are
// the ASCII lower case) is lowered into a buffer on the stack, without a copy on the heap.
class LowerText {
public:
    enum Kind { Lowered, Folded };
    explicit LowerText(QStringView text, Kind kind = Lowered);
    LowerText(const LowerText&) = delete;
    LowerText& operator=(const LowerText&) = delete;

    // Valid while this object lives.
    QStringView View() const { return view_; }

private:
    QVarLengthArray<char16_t, 256> buffer_;
    QString made_;  // the copy of a text that is not plain ASCII
    QStringView view_;
};

// MatchesPattern over the text lower-cased (LowerText).
bool MatchesLowered(QStringView text, QStringView pattern);

// True when text equals lowerAscii (a lower-case ASCII word) with letter case ignored as
// QStringView::compare ignores it; plain ASCII text is compared without Unicode tables.
bool SameWordIgnoringCase(QStringView text, QStringView lowerAscii);
// The same for a word written as a literal. A QStringView made of a literal at run time
// searches it for its end; here its length is known.
template <qsizetype N>
bool SameWordIgnoringCase(QStringView text, const char16_t (&lowerAscii)[N]) {
    return SameWordIgnoringCase(text, QStringView(lowerAscii, N - 1));
}

// The text without leading and trailing blanks (spaces and tabs).
QStringView TrimBlanks(QStringView text);

// The value of an item line: the second token when the trimmed line splits at single
// blanks into exactly two tokens, else "" (a key alone, several values, two blanks in a row).
// A tab counts as a blank.
QString GetValue(QStringView line);
// The same as a view into the line; a null view for "".
QStringView ValueOf(QStringView line);

// The value of the first decimal digit in the text; -1 when it has none.
int GetNumber(QStringView text);

// The first word of the trimmed line (up to the first blank), as it stands.
QStringView FirstWord(QStringView trimmedLine);

// The trimmed line split at every single blank or tab: two in a row give an empty token.
QList<QStringView> SplitTokens(QStringView trimmedLine);

// Where the tokens of a line stand (runs of characters between blanks and tabs).
struct TokenSpan {
    qsizetype Start = 0;
    qsizetype Length = 0;
};
QList<TokenSpan> TokenSpans(QStringView line);

// The line with its token number index (from 0) replaced by token, every other character
// as it was. A line with fewer tokens gets the token appended after its last one, one
// blank apart.
QString WithToken(const QString& line, qsizetype index, const QString& token);
