#pragma once
// Windows-1252, the code page the game and its mission files use. Our own table,
// so that every byte 0-255 decodes to one character and encodes back unchanged.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Fast enough to decode each line of a file straight into its own string; bytes other
// than 0x80-0x9F decode as in Latin-1.
QString DecodeAnsi(QByteArrayView bytes);
// Splits bytes into lines and decodes each into its own string, in one pass. A line ends
// at CR LF, a lone CR or a lone LF; a last line without a line break is still a line.
QStringList DecodeAnsiLines(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray EncodeAnsi(const QString& text);
