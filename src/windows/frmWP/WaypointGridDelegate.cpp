#include "windows/frmWP/WaypointGridDelegate.h"

#include <QEvent>
#include <QLineEdit>

#include "services/gui/DoneTyping.h"
#include "windows/frmWP/WaypointGrid.h"

WaypointGridDelegate::WaypointGridDelegate(WaypointGrid* grid)
    : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* WaypointGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    grid_->EditStarting(index.row(), index.column());
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    // A "Numeric Only" cell takes what is typed as it is: the edit's end refuses, with the
    // range, what is no number in range, so no keystroke turns one number into another.
    const QString filter = grid_->InputFilter(index.column() + 1);
    if (filter == QLatin1String("Uppercase")) {
        editor->setValidator(new UppercaseValidator(editor));
    }
    return editor;
}

void WaypointGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                        const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        grid_->EditCommitted(index.row(), index.column(), line->text());
}

bool WaypointGridDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::FocusOut && InOtherProgram()) return false;
    return QStyledItemDelegate::eventFilter(object, event);
}

QValidator::State UppercaseValidator::validate(QString& input, int&) const {
    input = input.toUpper();
    return Acceptable;
}
