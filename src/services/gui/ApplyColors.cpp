/*
 * Recolours the named input controls below a window. Each descendant whose object name passes
 * IsColoredControlName gets the fore and back colours in its active and inactive palette groups,
 * and a combo box's list view gets them too.
 */
#include "services/gui/ApplyColors.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>

#include "services/gui/Colors.h"

bool IsColoredControlName(const QString& name) {
    // The exclusions are checked first, so "imglst", though it contains "lst", stays uncoloured.
    if (name == "imglst" || name.startsWith("qt_")) return false;
    for (const char* part : {"txt", "cbo", "lst", "grd", "list"})
        if (name.contains(QLatin1String(part), Qt::CaseSensitive)) return true;
    return false;
}

namespace {
void Colour(QWidget* widget, const QColor& fore, const QColor& back) {
    QPalette palette = widget->palette();
    // The disabled group keeps the style's colours, so a disabled control still looks so.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(group, role, back);
        for (const QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, fore);
    }
    widget->setPalette(palette);
    // Auto-fill makes the widget paint its background with the Window colour set above.
    widget->setAutoFillBackground(true);
}
}  // namespace

void ApplyColors(QWidget* window, ColorRef foreColor, ColorRef backColor) {
    if (!window) return;
    const QColor fore = ColorFromRef(foreColor);
    const QColor back = ColorFromRef(backColor);
    // findChildren searches all descendants but not the window itself; both colours are resolved
    // once, before the loop.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!IsColoredControlName(widget->objectName())) continue;
        Colour(widget, fore, back);
        // A combo box's drop-down list is a window of its own and inherits nothing.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) Colour(combo->view(), fore, back);
    }
}
