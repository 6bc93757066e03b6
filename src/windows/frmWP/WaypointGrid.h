#pragma once
// The waypoint editor's grid on a QTableWidget, with the operations and events of the
// grid control the editor was made for. Rows are counted as the editor counts them: row 0
// is the header (the table's horizontal header, never current or selected), row r the
// table's row r - 1; columns count from 1. A cell outside the grid reads as "" and
// ignores writes. One rectangular selection at most.
//
// Events: RowColChange when the current cell moves; BeforeEdit when an in-cell edit of an
// editable cell starts; AfterEdit once its editor has closed with a committed text (the
// cell already holds it; not for an edit left with Escape); MouseUp after a mouse button
// was released over the cells (button 1 left, 2 right, 4 middle; shift 1, ctrl 2, alt 4).
#include <QColor>
#include <QList>
#include <QString>
#include <QTableWidget>
#include <optional>

class WaypointGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit WaypointGrid(QWidget* parent = nullptr);

    // Removes every row; header, filters and editability stay.
    void ClearRows();
    // One filter name per column 1, 2, ... separated by "|": "Numeric Only" lets digits,
    // "." and "-" be typed; "Uppercase" turns letters into capitals.
    void SetInputFilters(const QString& filters);
    QString InputFilter(int column) const;
    // Columns with their header texts and alignments: "|"-separated, each led by "^"
    // (centred), ">" (right) or "<" (left); a column is as wide as its text, blanks included.
    void SetFormatString(const QString& format);
    void SetColumnEditable(int column, bool editable);
    // Widens column to its widest cell, so no text is cut; never narrower than its header.
    void WidenToContents(int column);
    // The width the cells of column need.
    int ContentWidth(int column) const { return sizeHintForColumn(column - 1); }
    bool ColumnEditable(int column) const;
    // Appends a row of TAB-separated cell texts in the given colours.
    void AddRow(const QString& cells, const QColor& back, const QColor& fore);

    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // The current cell; 0 when there is none.
    int Row() const;
    int Col() const;
    // Makes (row, column) current and the only selected cell; no-op outside the grid.
    void SetCurrentCell(int row, int column);
    // Bounds of the selection; the current cell when nothing is selected.
    int SelStartRow() const;
    int SelEndRow() const;
    int SelStartCol() const;
    int SelEndCol() const;
    // Index of the last row: the number of data rows (0 when the grid shows the header alone).
    int LastRow() const;
    // Ends an in-cell edit still open as Return would: the typed text is committed and
    // AfterEdit reported. Nothing happens when no edit is open.
    void EndEdit();

signals:
    void RowColChange();
    void BeforeEdit(int row, int column);
    void AfterEdit(int row, int column, const QString& text);
    void MouseUp(int button, int shift, int x, int y);

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class WaypointGridDelegate;
    // Called by the delegate: an edit of (table row, table column) starts / commits text.
    void EditStarting(int tableRow, int tableColumn);
    void EditCommitted(int tableRow, int tableColumn, const QString& text);
    QTableWidgetItem* Cell(int row, int column) const;
    QTableWidgetSelectionRange Selection() const;

    QStringList filters_;
    QList<bool> editable_;
    QList<Qt::Alignment> alignments_;
    struct PendingEdit {
        int row = -1;
        int column = -1;
        QString text;
    };
    std::optional<PendingEdit> pending_;
};
