#pragma once
// The lines a build of a mission's text yields, in order, each either taken as read or
// made from edited values. A save appends them to its list; the change check compares
// them with the file's lines as read as they come, keeps none, and stops at the first that
// differs. Only what is made is checked: a line as read was decoded from the game's code
// page and encodes back unchanged, so checking it again could find nothing.
#include <QString>
#include <QStringList>
#include <QStringView>

class BuiltLines {
public:
    // Appends to lines. Unchecked, nothing is ever refused (the clipboard text of flights).
    enum class Checks { On, Off };
    explicit BuiltLines(QStringList& lines, Checks checks = Checks::On);
    // Compares with lines, the file's lines as read, which must outlive this.
    static BuiltLines ComparedWith(const QStringList& lines);

    // Lines as the file holds them.
    void Read(const QString& line);
    void Read(const QStringList& lines, qsizetype first, qsizetype end);
    void Read(const QStringList& lines) { Read(lines, 0, lines.size()); }
    // Lines made from edited values: refused when one holds a letter the code page lacks
    // (it would be written as "?").
    void Made(const QString& line);
    void Made(const QStringList& lines);
    // A value written anew into a made line: refused when it holds a line break (the value
    // would end its line and start another), a tab (the game reads it as a blank between
    // two values) or another control character.
    void Value(QStringView value);

    // Why the text cannot be written; "" while nothing was refused.
    const QString& Refusal() const { return refusal_; }
    // Set once a refusal or a line that differs settles what the build can tell: nothing
    // after it counts.
    bool Settled() const { return !refusal_.isEmpty() || differs_; }
    // Compared: whether the lines so far differ from the file's, or end before its end.
    bool Differs() const { return differs_ || (compared_ && at_ != compared_->size()); }

private:
    BuiltLines() = default;
    void Refuse(const QString& reason);

    QStringList* out_ = nullptr;
    const QStringList* compared_ = nullptr;
    bool checked_ = true;
    qsizetype at_ = 0;  // compared: the file's line the next one is held against
    bool differs_ = false;
    QString refusal_;
};
