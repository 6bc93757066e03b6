#include "windows/frmWP/WaypointGridDelegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "windows/frmWP/WaypointGrid.h"

WaypointGridDelegate::WaypointGridDelegate(WaypointGrid* grid)
    : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* WaypointGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    grid_->EditStarting(index.row(), index.column());
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    const QString filter = grid_->InputFilter(index.column() + 1);
    if (filter == QLatin1String("Numeric Only")) {
        static const QRegularExpression numeric(QStringLiteral("[0-9.\\-]*"));
        editor->setValidator(new QRegularExpressionValidator(numeric, editor));
    } else if (filter == QLatin1String("Uppercase")) {
        editor->setValidator(new UppercaseValidator(editor));
    }
    return editor;
}

void WaypointGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                        const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        grid_->EditCommitted(index.row(), index.column(), line->text());
}

QValidator::State UppercaseValidator::validate(QString& input, int&) const {
    input = input.toUpper();
    return Acceptable;
}
