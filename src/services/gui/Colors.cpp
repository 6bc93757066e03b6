#include "services/gui/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
constexpr ColorRef kSystemBit = 0x80000000u;

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows system colour indices and the palette colour that plays their part.
SystemColor SystemColorFor(quint32 index) {
    using P = QPalette;
    switch (index) {
        case 0:
            return {P::Active, P::Mid};  // scroll bar
        case 1:
            return {P::Active, P::Window};  // desktop
        case 2:
        case 27:
        case 29:
        case 13:
            return {P::Active, P::Highlight};  // captions, menu and selection highlight
        case 3:
        case 28:
            return {P::Inactive, P::Mid};  // inactive caption
        case 4:
        case 30:
            return {P::Active, P::Window};  // menu, menu bar
        case 5:
            return {P::Active, P::Base};  // window background
        case 6:
            return {P::Active, P::Shadow};  // window frame
        case 7:
            return {P::Active, P::WindowText};  // menu text
        case 8:
            return {P::Active, P::Text};  // window text
        case 9:
        case 14:
            return {P::Active, P::HighlightedText};
        case 10:
        case 11:
        case 15:
            return {P::Active, P::Button};  // borders, button face
        case 12:
        case 16:
            return {P::Active, P::Dark};  // app workspace, button shadow
        case 17:
            return {P::Disabled, P::Text};  // grey text
        case 18:
            return {P::Active, P::ButtonText};
        case 19:
            return {P::Disabled, P::WindowText};  // inactive caption text
        case 20:
            return {P::Active, P::Light};  // button highlight
        case 21:
            return {P::Active, P::Shadow};  // 3D dark shadow
        case 22:
            return {P::Active, P::Midlight};  // 3D light
        case 23:
            return {P::Active, P::ToolTipText};
        case 24:
            return {P::Active, P::ToolTipBase};
        case 26:
            return {P::Active, P::Link};  // hot-tracked item
        default:
            return {P::Active, P::Window};
    }
}
}  // namespace

QColor ColorFromRef(ColorRef ref) {
    if (ref & kSystemBit) {
        const SystemColor sc = SystemColorFor(ref & ~kSystemBit);
        return QGuiApplication::palette().color(sc.group, sc.role);
    }
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

ColorRef RefFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return ColorRef(rgb.red()) | (ColorRef(rgb.green()) << 8) | (ColorRef(rgb.blue()) << 16);
}
