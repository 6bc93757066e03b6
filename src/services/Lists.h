#pragma once
// The two list routines the mission code is written with: the upper index of a list
// (-1 when empty) and growing a list of texts by one element.
#include <QList>
#include <QString>
#include <QStringList>

template <typename T>
int SafeUBound(const QList<T>& list) {
    return int(list.size()) - 1;
}

inline void AppendToArray(QStringList& list, const QString& text) { list.append(text); }
