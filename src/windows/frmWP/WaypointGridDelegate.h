#pragma once
// Editors of the waypoint grid's cells: a line edit with the column's input filter. It
// reports the start and the committed text of every edit to its grid (WaypointGrid).
#include <QStyledItemDelegate>

class WaypointGrid;

class WaypointGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit WaypointGridDelegate(WaypointGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    // An edit ends when the user leaves the cell in the program's window: switching to
    // another program keeps the cell open, its text unchecked, until the user is back.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    WaypointGrid* grid_;
};

// A validator that turns typed letters into capitals.
class UppercaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
