/*
 * Marks extra combo-box items by storing their value under a private item-data role, greying them
 * and giving them a reason tip; ValueOf tests that role. The first marking installs one Marker
 * filter per list, which, while the current item is marked, paints the closed list grey and shows
 * the item's tip. ShowValue rebuilds these items from the file's and the current value.
 */
#include "widgets/FileValueItems.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <cmath>

#include "services/Numbers.h"

namespace fileitems {
namespace {
// Data under this role is what makes an item a file-value item; own items lack it unless MarkItem
// sets it.
constexpr int kValueRole = Qt::UserRole + 41;
// Both the marker's object name, by which Mark finds it, and the line-edit property recording its
// grey state.
constexpr const char* kMarkerName = "fileValueMarker";

QColor Grey(const QComboBox* list) { return list->palette().color(QPalette::PlaceholderText); }

// Draws a list greyed and gives it the tip of its item while it shows a file-value item.
class Marker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (!list) return false;
        const bool marked = ValueOf(list, list->currentIndex()).has_value();
        if (event->type() == QEvent::Paint) {
            if (list->isEditable()) {
                GreyLineEdit(list, marked);
                return false;
            }
            if (!marked) return false;
            PaintGreyed(list);
            // Returning true keeps the list's own paint, which would draw the text in its normal
            // colour, from running.
            return true;
        }
        if (event->type() == QEvent::ToolTip && marked) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               list->itemData(list->currentIndex(), Qt::ToolTipRole).toString(),
                               list);
            return true;
        }
        return false;
    }

private:
    // The closed list as the style draws it, its text in the placeholder's grey.
    static void PaintGreyed(QComboBox* list) {
        QStylePainter painter(list);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        option.frame = list->hasFrame();
        option.subControls = QStyle::SC_All;
        option.currentText = list->currentText();
        option.currentIcon = list->itemIcon(list->currentIndex());
        option.iconSize = list->iconSize();
        // A list that is off looks as any other that is off.
        const QColor grey = Grey(list);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            option.palette.setColor(group, QPalette::ButtonText, grey);
            option.palette.setColor(group, QPalette::Text, grey);
        }
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    // A list that takes typed text shows it in its line edit: grey there while marked.
    static void GreyLineEdit(QComboBox* list, bool marked) {
        QLineEdit* edit = list->lineEdit();
        if (!edit) return;
        const bool greyed = edit->property(kMarkerName).toBool();
        // The property holds the last state, so the palette changes only when it flips, not on
        // each paint.
        if (greyed == marked) return;
        edit->setProperty(kMarkerName, marked);
        QPalette palette;  // nothing of its own: the list's colours again
        if (marked) {
            palette = list->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, QPalette::Text, Grey(list));
        }
        edit->setPalette(palette);
    }
};

void Mark(QComboBox* list) {
    // One marker per list: a named direct child means the filter is already installed.
    if (list->findChild<QObject*>(kMarkerName, Qt::FindDirectChildrenOnly)) return;
    auto* marker = new Marker(list);
    marker->setObjectName(kMarkerName);
    list->installEventFilter(marker);
}
}  // namespace

void Clear(QComboBox* list) {
    // Walks backwards so a removal does not shift the items still to visit; own items made
    // file-value items by MarkItem go too.
    for (int i = list->count() - 1; i >= 0; --i)
        if (ValueOf(list, i)) list->removeItem(i);
}

int Add(QComboBox* list, const QString& shown, const QString& value, const QString& tip) {
    for (int i = 0; i < list->count(); ++i)
        if (ValueOf(list, i) == value) return i;
    list->addItem(shown);
    MarkItem(list, list->count() - 1, value, tip);
    return list->count() - 1;
}

void MarkItem(QComboBox* list, int index, const QString& value, const QString& tip) {
    if (index < 0 || index >= list->count()) return;
    Mark(list);
    list->setItemData(index, value, kValueRole);
    list->setItemData(index, tip, Qt::ToolTipRole);
    list->setItemData(index, Grey(list), Qt::ForegroundRole);
}

void ShowValue(QComboBox* list, const ListValue& current, const ListValue& file,
               const QString& where) {
    Clear(list);
    const auto add = [list, &where](const ListValue& v) {
        const QString shown = v.shown.isEmpty() ? v.value : v.shown;
        return Add(list, shown, v.value, NotFoundTip(shown, where));
    };
    // Example: with the file at "9" and no own item for it, while current has own item 2, a "9"
    // item is added at the end and item 2 shown; were current also "9", Add would return that
    // item.
    if (file.item < 0 && !file.value.isEmpty()) add(file);
    int index = current.item;
    if (index < 0 && !current.value.isEmpty()) index = add(current);
    list->setCurrentIndex(index);
}

ListValue WholeNumberValue(const QString& text, int low, int high) {
    const double value = Val(text);
    // Listed only for a whole number within low to high: for low 1 and high 5, a text read as 3
    // gives item 2, one read as 3.5 or 9 gives -1.
    const bool listed =
        IsNumeric(text) && value >= low && value <= high && value == std::floor(value);
    return {text, listed ? WholePart<int>(value) - low : -1};
}

std::optional<QString> ValueOf(const QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) return std::nullopt;
    const QVariant value = list->itemData(index, kValueRole);
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

QString NotFoundTip(const QString& shown, const QString& where) {
    return QStringLiteral("\"%1\" is not found among %2; the mission holds it as written.")
        .arg(shown, where);
}

void SetItemAllowed(QComboBox* list, int index, bool allowed, const QString& reason) {
    auto* model = qobject_cast<QStandardItemModel*>(list->model());
    // Items can be switched only in a QStandardItemModel, a combo box's default model; any other
    // model or an index without an item changes nothing.
    QStandardItem* item = model ? model->item(index) : nullptr;
    if (!item) return;
    item->setEnabled(allowed);
    item->setToolTip(allowed ? QString() : reason);
}

}  // namespace fileitems
