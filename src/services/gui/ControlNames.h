#pragma once
// Controls carry their fixed names as objectName, so colours, tests and look-ups
// find them; an element of a control array is named "<array>_<index>" ("cmd_3").
#include <QString>
#include <QWidget>

template <typename T>
T* Named(T* widget, const QString& name, const QString& tip = {}) {
    widget->setObjectName(name);
    if (!tip.isEmpty()) widget->setToolTip(tip);
    return widget;
}

inline QString Indexed(const char* array, int index) {
    return QString("%1_%2").arg(array).arg(index);
}
