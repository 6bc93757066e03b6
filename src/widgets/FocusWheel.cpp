/*
 * Keeps the mouse wheel from changing a drop-down list or spin box that lacks the keyboard focus.
 * WheelOnlyWithFocus finds or makes one guard object per window, as a direct child named
 * kGuardName, and installs it as the event filter of every such box found at the time of the call.
 * The guard stops a wheel event from reaching a box unless the box or a child of it holds the
 * focus, and marks the event ignored so Qt passes it on to the parents.
 */
#include "widgets/FocusWheel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {
// The object name by which a later call finds the guard it already made, instead of adding a
// second one.
constexpr const char* kGuardName = "focusWheelGuard";

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        auto* box = static_cast<QWidget*>(watched);
        const QWidget* focus = QApplication::focusWidget();
        // A focused child counts as well, such as the line edit inside an editable list or a spin
        // box.
        if (box->hasFocus() || (focus && box->isAncestorOf(focus))) return false;
        event->ignore();  // for the parents, unchanged
        return true;
    }
};
}  // namespace

void WheelOnlyWithFocus(QWidget* window) {
    if (!window) return;
    // Direct children only, so a guard made for a nested window is not taken for this one.
    QObject* guard = window->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly);
    if (!guard) {
        guard = new WheelGuard(window);
        guard->setObjectName(kGuardName);
    }
    QList<QWidget*> boxes;
    for (QComboBox* list : window->findChildren<QComboBox*>()) boxes << list;
    for (QAbstractSpinBox* spin : window->findChildren<QAbstractSpinBox*>()) boxes << spin;
    for (QWidget* box : boxes) {
        // StrongFocus takes the focus by click or Tab but not by the wheel.
        box->setFocusPolicy(Qt::StrongFocus);
        box->removeEventFilter(guard);  // once each, however often applied
        box->installEventFilter(guard);
    }
}
