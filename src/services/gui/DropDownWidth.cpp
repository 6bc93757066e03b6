/*
 * Widens a combo box's drop-down list to its widest item text whenever the user presses on or
 * types into the box. WidenDropDownsOnOpen installs the event filter that calls SetDropDownWidth
 * on each such press.
 */
#include "services/gui/DropDownWidth.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>

namespace {
constexpr int kItemPadding = 30;
constexpr int kScreenMargin = 20;
// Names the filter object, so a combo box gets only one however often WidenDropDownsOnOpen runs.
constexpr const char* kWidenerName = "dropDownWidener";

// Runs SetDropDownWidth before the combo box handles the press that opens its list.
class DropDownWidener : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            SetDropDownWidth(qobject_cast<QComboBox*>(watched));
        // Returning false lets the combo box still handle the press.
        return false;
    }
};
}  // namespace

bool SetDropDownWidth(QComboBox* combo) {
    if (!combo || combo->count() == 0) return false;
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)) + kItemPadding);

    QAbstractItemView* view = combo->view();
    const int current = qMax(combo->width(), view->minimumWidth());
    // The list only grows: when the box or list is already wider, nothing changes and the result
    // is true.
    if (current > widest) return true;

    if (const QScreen* screen = combo->screen())
        widest = qMin(widest, screen->geometry().width() - kScreenMargin);
    view->setMinimumWidth(widest);
    return view->minimumWidth() >= 1;
}

void WidenDropDownsOnOpen(QWidget* window) {
    if (!window) return;
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->findChild<QObject*>(kWidenerName, Qt::FindDirectChildrenOnly)) continue;
        auto* widener = new DropDownWidener(combo);
        widener->setObjectName(kWidenerName);
        combo->installEventFilter(widener);
    }
}
