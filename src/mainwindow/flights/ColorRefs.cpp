// Windows colour references on Qt widgets: the value is kept in a property so that
// other code (and the plane labels' click handlers) can read the colour back.
#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "mainwindow/flights/FlightWidgets.h"
#include "services/gui/Colors.h"

namespace flights {

void SetForeRef(QWidget* w, quint32 ref) {
    w->setProperty("foreRef", QVariant::fromValue(ref));
    QPalette p = w->palette();
    const QColor c = ColorFromRef(ref);
    // A disabled control keeps the style's grey text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(group, role, c);
    w->setPalette(p);
}

quint32 ForeRef(const QWidget* w) {
    const QVariant v = w->property("foreRef");
    return v.isValid() ? v.value<quint32>() : kBlack;
}

void SetBackRef(QWidget* w, quint32 ref) {
    w->setProperty("backRef", QVariant::fromValue(ref));
    QPalette p = w->palette();
    if (ref == kButtonFace) {
        p.setColor(QPalette::Window, QApplication::palette(w).color(QPalette::Window));
        w->setAutoFillBackground(false);
    } else {
        p.setColor(QPalette::Window, ColorFromRef(ref));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

quint32 BackRef(const QWidget* w) {
    const QVariant v = w->property("backRef");
    return v.isValid() ? v.value<quint32>() : kButtonFace;
}
}  // namespace flights
