/*
 * Adapts QTableWidget to the 1-based row and column numbers of the editor's grid control. Each
 * public accessor subtracts one before reaching the table, and numbers outside the grid fall back
 * to null, empty text or no action. The column layout comes from SetFormatString and editability
 * from SetColumnEditable, and AddRow reads both for each new cell. An in-cell edit runs through
 * the delegate: EditStarting clears pending_ and raises BeforeEdit, EditCommitted writes the cell
 * and fills pending_, and closeEditor raises AfterEdit only after the editor is closed.
 */
#include "windows/frmWP/WaypointGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "windows/frmWP/WaypointGridDelegate.h"

WaypointGrid::WaypointGrid(QWidget* parent) : QTableWidget(parent) {
    // The delegate is parented to this grid, and as a friend it calls EditStarting and
    // EditCommitted.
    setItemDelegate(new WaypointGridDelegate(this));
    // ContiguousSelection keeps any selection to one rectangle, which Selection relies on when it
    // reads only the first range.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setContextMenuPolicy(Qt::PreventContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    // The lambda drops the table's row and column arguments; listeners read the 1-based Row and
    // Col themselves.
    connect(this, &QTableWidget::currentCellChanged, this, [this] { emit RowColChange(); });
}

void WaypointGrid::ClearRows() { setRowCount(0); }

void WaypointGrid::SetInputFilters(const QString& filters) {
    filters_.clear();
    // Names are trimmed, so "Uppercase " with its trailing blank still matches. An empty filter
    // string yields one empty name.
    for (const QString& name : filters.split('|')) filters_ << name.trimmed();
}

// Column 1 reads filters_[0]. QList::value gives an empty name for column 0 or for a column past
// the list.
QString WaypointGrid::InputFilter(int column) const { return filters_.value(column - 1); }

void WaypointGrid::SetFormatString(const QString& format) {
    const QStringList columns = format.split('|');
    setColumnCount(columns.size());
    // resize keeps the flags of columns already present and marks only newly added columns
    // editable; a shorter format drops the extra flags.
    editable_.resize(columns.size(), true);
    alignments_.clear();
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    for (int c = 0; c < columns.size(); ++c) {
        QString text = columns[c];
        Qt::Alignment align = Qt::AlignLeft;
        if (text.startsWith('^'))
            align = Qt::AlignHCenter;
        else if (text.startsWith('>'))
            align = Qt::AlignRight;
        // The prefix is stripped only after the alignment has been read, so "<" and an unprefixed
        // column both end up left-aligned.
        if (text.startsWith('^') || text.startsWith('>') || text.startsWith('<')) text.remove(0, 1);
        alignments_ << (align | Qt::AlignVCenter);
        auto* header = new QTableWidgetItem(text.trimmed());
        header->setTextAlignment(align | Qt::AlignVCenter);
        setHorizontalHeaderItem(c, header);
        // The width is measured on the untrimmed text, so the padding blanks in the format widen
        // the column, while the header shows the trimmed text.
        setColumnWidth(c, metrics.horizontalAdvance(text) + 12);
    }
}

void WaypointGrid::SetColumnEditable(int column, bool editable) {
    // editable_ is sized by SetFormatString, so this does nothing before a format has been set.
    if (column < 1 || column > editable_.size()) return;
    editable_[column - 1] = editable;
    // Cells that already exist are updated here; rows added later take the flag from AddRow.
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem* cell = item(r, column - 1))
            cell->setFlags(editable ? cell->flags() | Qt::ItemIsEditable
                                    : cell->flags() & ~Qt::ItemIsEditable);
    }
}

void WaypointGrid::WidenToContents(int column) {
    if (column < 1 || column > columnCount()) return;
    const int needed = ContentWidth(column);
    // This only ever widens: a column already wider than its cells keeps its width.
    if (needed > columnWidth(column - 1)) setColumnWidth(column - 1, needed);
}

// Columns beyond the format read as not editable.
bool WaypointGrid::ColumnEditable(int column) const { return editable_.value(column - 1, false); }

void WaypointGrid::AddRow(const QString& cells, const QColor& back, const QColor& fore) {
    // Missing texts become empty cells, and extra texts are dropped, because the loop runs over
    // the table's columns.
    const QStringList texts = cells.split('\t');
    const int row = rowCount();
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c) {
        auto* cell = new QTableWidgetItem(texts.value(c));
        cell->setBackground(back);
        cell->setForeground(fore);
        cell->setTextAlignment(alignments_.value(c, Qt::AlignLeft | Qt::AlignVCenter));
        if (!ColumnEditable(c + 1)) cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        setItem(row, c, cell);
    }
}

QTableWidgetItem* WaypointGrid::Cell(int row, int column) const {
    // Row 0 (the header) and column 0 have no cell; item() gives null past the last row or column.
    if (row < 1 || column < 1) return nullptr;
    return item(row - 1, column - 1);
}

QString WaypointGrid::CellText(int row, int column) const {
    const QTableWidgetItem* cell = Cell(row, column);
    return cell ? cell->text() : QString();
}

void WaypointGrid::SetCellText(int row, int column, const QString& text) {
    if (QTableWidgetItem* cell = Cell(row, column)) cell->setText(text);
}

// currentRow and currentColumn are -1 when there is no current cell, so Row and Col then read 0.
int WaypointGrid::Row() const { return currentRow() + 1; }
int WaypointGrid::Col() const { return currentColumn() + 1; }

void WaypointGrid::SetCurrentCell(int row, int column) {
    if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return;
    setCurrentCell(row - 1, column - 1, QItemSelectionModel::ClearAndSelect);
}

QTableWidgetSelectionRange WaypointGrid::Selection() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (!ranges.isEmpty()) return ranges.first();
    // With nothing selected the range is the current cell. With no current cell that is (-1, -1),
    // so every Sel accessor reads 0.
    return QTableWidgetSelectionRange(currentRow(), currentColumn(), currentRow(), currentColumn());
}

int WaypointGrid::SelStartRow() const { return Selection().topRow() + 1; }
int WaypointGrid::SelEndRow() const { return Selection().bottomRow() + 1; }
int WaypointGrid::SelStartCol() const { return Selection().leftColumn() + 1; }
int WaypointGrid::SelEndCol() const { return Selection().rightColumn() + 1; }
int WaypointGrid::LastRow() const { return rowCount(); }

void WaypointGrid::EndEdit() {
    if (state() != EditingState) return;
    // An edit is always of the current cell: moving on closes it.
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    // commitData reaches the delegate's setModelData, which fills pending_, so the closeEditor
    // call after it raises AfterEdit.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void WaypointGrid::EditStarting(int tableRow, int tableColumn) {
    // pending_ is cleared so that AfterEdit reports only a text committed during this edit; an
    // edit left with Escape never fills it.
    pending_.reset();
    emit BeforeEdit(tableRow + 1, tableColumn + 1);
}

void WaypointGrid::EditCommitted(int tableRow, int tableColumn, const QString& text) {
    // The cell receives the text at once, so AfterEdit handlers find it already stored.
    if (QTableWidgetItem* cell = item(tableRow, tableColumn)) cell->setText(text);
    pending_ = PendingEdit{tableRow + 1, tableColumn + 1, text};
}

void WaypointGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Without a pending commit the hint passes through unchanged, so the table may move on to the
    // next cell as it normally would.
    if (!pending_) {
        QTableWidget::closeEditor(editor, hint);
        return;
    }
    // The handler may rebuild every row, so no editor may stay open or move on to the
    // next cell while it runs.
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The edit is copied and cleared before the signal, so a handler that calls EndEdit or opens
    // another edit finds no stale pending edit.
    const PendingEdit edit = *pending_;
    pending_.reset();
    emit AfterEdit(edit.row, edit.column, edit.text);
}

void WaypointGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    // The codes follow the grid control's numbering; any other button reports 0.
    int button = 0;
    if (event->button() == Qt::LeftButton)
        button = 1;
    else if (event->button() == Qt::RightButton)
        button = 2;
    else if (event->button() == Qt::MiddleButton)
        button = 4;
    // The modifiers combine as bits: Shift with Ctrl gives 3.
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    const QPoint pos = event->position().toPoint();
    emit MouseUp(button, shift, pos.x(), pos.y());
}
