#include "services/gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "services/Numbers.h"
#include "services/Settings.h"

void RestoreFormPosition(QWidget& window, const Settings& settings) {
    const QString name = window.objectName();
    const int top = static_cast<int>(Val(settings.Get(name + "Top", "")));
    const int left = static_cast<int>(Val(settings.Get(name + "Left", "")));
    window.move(left, top);
    if (left + top < 0) CenterForm(window);
}

void SaveFormPosition(const QWidget& window, Settings& settings) {
    const QString name = window.objectName();
    settings.Save(name + "Top", QString::number(window.y()));
    settings.Save(name + "Left", QString::number(window.x()));
}

void CenterForm(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window.move(area.x() + area.width() / 2 - window.width() / 2,
                area.y() + area.height() / 2 - window.height() / 2);
}
