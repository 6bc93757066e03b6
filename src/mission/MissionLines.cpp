// Line splitting and the LF-only repair of mission files.
#include "mission/MissionLines.h"

#include "platform/AtomicFile.h"

#include <QByteArrayList>
#include <QFile>

QStringList SplitMissionLines(const QString& text)
{
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        if (i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

namespace {

bool IsBlankPart(const QByteArray& part)
{
    for (char c : part)
        if (c != ' ')
            return false;
    return true;
}

}  // namespace

bool FixLineBreaks(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QByteArray bytes = file.readAll();
    file.close();

    // Only a file whose first line (up to a CR) is the whole file qualifies: no CR at all,
    // or a single one at its very end.
    const qsizetype cr = bytes.indexOf('\r');
    if (cr >= 0 && cr != bytes.size() - 1 && !(cr == bytes.size() - 2 && bytes.endsWith("\r\n")))
        return true;
    if (cr >= 0)
        bytes.truncate(cr);

    const QByteArrayList parts = bytes.split('\n');
    if (parts.size() <= 2)
        return true;

    QByteArray fixed;
    fixed.reserve(bytes.size() + parts.size());
    for (const QByteArray& part : parts) {
        if (IsBlankPart(part))
            continue;
        fixed += part;
        fixed += "\r\n";
    }
    return WriteFileAtomically(path, fixed);
}
