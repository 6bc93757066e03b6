#pragma once
// Windows-1252, the code page the game and its mission files use. Our own table,
// so that every byte 0-255 decodes to one character and encodes back unchanged.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// Fast enough to decode each line of a file straight into its own string; bytes other
// than 0x80-0x9F decode as in Latin-1.
QString DecodeAnsi(QByteArrayView bytes);
// Splits bytes into lines and decodes each into its own string, in one pass. A line ends
// at CR LF, a lone CR or a lone LF; a last line without a line break is still a line.
QStringList DecodeAnsiLines(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray EncodeAnsi(const QString& text);
// True when the code page holds c.
bool InCodePage(QChar c);
// The characters of text that the code page cannot hold, each once, in the order they
// first stand there; "" when it holds them all. EncodeAnsi would write each as '?'.
QString OutsideCodePage(QStringView text);
// Why text cannot be written in the code page, fit to follow its name in a message
// ("holds letters the game's code page cannot hold: з, и, м, а"); "" when it can.
QString CodePageRefusal(QStringView text);
