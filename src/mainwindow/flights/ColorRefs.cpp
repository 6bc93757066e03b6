// Windows colour references on Qt widgets: the value is kept in a property so that
// other code (and the plane labels' click handlers) can read the colour back.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "mainwindow/flights/FlightWidgets.h"
#include "services/gui/Colors.h"

namespace flights {

namespace {
// True when the widget's own palette already sets colour c in each group and role given:
// setting it again would change nothing, yet would resolve the palette against the
// parent's once more. The frames are cleared and refilled on every mission shown.
bool OwnsColor(const QWidget* w, std::initializer_list<QPalette::ColorGroup> groups,
               std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    if (!w->testAttribute(Qt::WA_SetPalette)) return false;
    const QPalette& p = w->palette();
    const QBrush brush(c);
    for (const QPalette::ColorGroup group : groups)
        for (const QPalette::ColorRole role : roles)
            if (!p.isBrushSet(group, role) || p.brush(group, role) != brush) return false;
    return true;
}
}  // namespace

void SetForeRef(QWidget* w, quint32 ref) {
    w->setProperty("foreRef", QVariant::fromValue(ref));
    const QColor c = ColorFromRef(ref);
    // A disabled control keeps the style's grey text.
    const auto groups = {QPalette::Active, QPalette::Inactive};
    const auto roles = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};
    if (OwnsColor(w, groups, roles, c)) return;
    QPalette p = w->palette();
    for (const QPalette::ColorGroup group : groups)
        for (const QPalette::ColorRole role : roles) p.setColor(group, role, c);
    w->setPalette(p);
}

quint32 ForeRef(const QWidget* w) {
    const QVariant v = w->property("foreRef");
    return v.isValid() ? v.value<quint32>() : kBlack;
}

void SetBackRef(QWidget* w, quint32 ref) {
    w->setProperty("backRef", QVariant::fromValue(ref));
    const bool buttonFace = ref == kButtonFace;
    const QColor c =
        buttonFace ? QApplication::palette(w).color(QPalette::Window) : ColorFromRef(ref);
    w->setAutoFillBackground(!buttonFace);
    if (OwnsColor(w, {QPalette::Active, QPalette::Disabled, QPalette::Inactive}, {QPalette::Window},
                  c))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

quint32 BackRef(const QWidget* w) {
    const QVariant v = w->property("backRef");
    return v.isValid() ? v.value<quint32>() : kButtonFace;
}

void MarkMissing(QLabel* label) {
    SetForeRef(label, kRed);
    label->setToolTip("Click here");
}
}  // namespace flights
