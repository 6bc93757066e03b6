/*
 * Converts the pipe-separated filter text into Qt name filters, rewriting each pattern character
 * by character into bracket classes of both letter cases.
 */
#include "services/DialogFilter.h"

QString CaseInsensitivePattern(const QString& pattern) {
    // "*.*" would need a dot in the name; "*" also matches names without one.
    if (pattern == "*.*") return "*";
    QString out;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        if (lower != upper)
            out += QString("[%1%2]").arg(lower, upper);
        else
            out += c;
    }
    return out;
}

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split('|');
    // Parts are taken in pairs; a lone trailing part, or the single empty part of an empty filter,
    // starts no pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString trimmed = p.trimmed();
            if (!trimmed.isEmpty()) patterns << CaseInsensitivePattern(trimmed);
        }
        if (patterns.isEmpty()) continue;
        QString description = parts[i].trimmed();
        // An empty description shows the raw pattern text instead.
        if (description.isEmpty()) description = parts[i + 1].trimmed();
        result << QString("%1 (%2)").arg(description, patterns.join(' '));
    }
    return result;
}
