#pragma once
// Windows-1252, the code page the game and its mission files use. Our own table,
// so that every byte 0-255 decodes to one character and encodes back unchanged.
#include <QByteArray>
#include <QString>

QString DecodeAnsi(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray EncodeAnsi(const QString& text);
