/*
 * Restores, saves and centres a window's top-left corner, stored in Settings as text under keys
 * built from its objectName. RestoreFormPosition reads both values and asks VisibleAt whether the
 * window's top strip would land on a screen; otherwise it falls back to CenterForm.
 */
#include "services/gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "services/Numbers.h"
#include "services/Settings.h"

namespace {
// At least this much of the window's top edge must lie on one screen.
constexpr int kGrab = 40;

bool VisibleAt(const QWidget& window, double left, double top) {
    // Non-finite or huge values are refused before they are cut to int.
    if (!std::isfinite(left) || !std::isfinite(top) || std::abs(left) > 1e6 || std::abs(top) > 1e6)
        return false;
    const QRect frame(WholePart<int>(left), WholePart<int>(top), window.width(), window.height());
    // The strip is the top 40 pixels, or the whole height of a shorter window.
    const QRect titleStrip(frame.x(), frame.y(), frame.width(), std::min(frame.height(), kGrab));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(titleStrip);
        // A screen must show the strip's top row: a window at y = -10 is clipped at the screen's
        // top edge, so shown.top() is 0, not -10, and it is refused.
        if (shown.width() >= std::min(kGrab, frame.width()) && shown.top() == frame.top())
            return true;
    }
    return false;
}
}  // namespace

void RestoreFormPosition(QWidget& window, const Settings& settings) {
    const QString name = window.objectName();
    const double top = Val(settings.Get(name + "Top", ""));
    const double left = Val(settings.Get(name + "Left", ""));
    // A negative sum also centres: (-5, 3) sums to -2 and is refused even when visible.
    if (left + top < 0 || !VisibleAt(window, left, top)) {
        CenterForm(window);
        return;
    }
    window.move(WholePart<int>(left), WholePart<int>(top));
}

void SaveFormPosition(const QWidget& window, Settings& settings) {
    const QString name = window.objectName();
    settings.Save(name + "Top", QString::number(window.y()));
    settings.Save(name + "Left", QString::number(window.x()));
}

void CenterForm(QWidget& window) {
    // A window not yet on a screen uses the primary screen; centring uses the full geometry, not
    // the available area.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window.move(area.x() + area.width() / 2 - window.width() / 2,
                area.y() + area.height() / 2 - window.height() / 2);
}
