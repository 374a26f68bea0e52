#pragma once
// The data-entry grid with the spread-sheet API the windows are written against.
// Rows and columns count from 1; row 0 is the column header row and column 0 the row
// header column (it shows the row number). Row() and Col() are the current cell that
// Text, setText and the actions work on; ActiveRow() and ActiveCol() are the cell with
// the cursor. The number of rows stays what MaxRows says: inserting a row pushes the
// last one out, deleting one brings an empty row in at the bottom.
//
// Cell types do all the checking of what the user types, by the entry rule of
// ui/EntryRule.h (ui/EntryChecks.h):
//  - text: at most maxLength display columns (CP932 bytes; 0 for no limit); typing past
//    the limit is not taken; a character CP932 cannot hold (and a comma, where the column
//    says so) is refused;
//  - number: only a number (digits, one sign, one point, at most `decimals` decimals)
//    within [min, max]; full-width digits, point and signs are taken as ASCII; shown with
//    exactly `decimals` decimals; anything else is refused with a message naming the
//    column and row as the cell is left, and the cell stays in edit with what was typed;
//  - drop-down list: one of the list's items.
// A program writing a cell (setText, SetText) is held to the number type (a number in
// range, or empty) but not to the text length.
#include "ui/EntryChecks.h"

#include <QTableWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zv::ui {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    enum class CellType { Text, Number, ComboList };
    struct CellFormat {
        CellType type = CellType::Text;
        int maxLength = 0;         // text: display columns, 0 = no limit
        int decimals = 0;          // number
        double min = -1e300;       // number
        double max = 1e300;        // number
        std::vector<std::string> items;  // drop-down list
        bool refuseComma = false;  // text: the column is written unquoted to a comma-separated file
        bool numberAsTyped = false;  // text: a number kept as typed (ASCII), not reformatted
        NumberKind::Shape shape = NumberKind::Shape::Decimal;  // number, or text as typed: a packed angle or date
    };

    // The actions of the spread-sheet API, with its numbers.
    enum Action {
        ActionActiveCell = 0,   // make (Col, Row) the active cell
        ActionGotoCell = 1,     // scroll (Col, Row) into view
        ActionSelectBlock = 2,  // select (Col, Row) - (Col2, Row2)
        ActionClear = 3,        // clear the cell or block (text)
        ActionDeleteRow = 5,    // delete row Row
        ActionInsertRow = 7,    // insert an empty row at Row
        ActionClearText = 12,   // clear the text of the cell or, in block mode, the block
        ActionDeselectBlock = 14,
    };

    explicit Grid(QWidget* parent = nullptr);

    // Design: size, headers, widths, cell types.
    int MaxRows() const { return rowCount(); }
    void setMaxRows(int rows);
    int MaxCols() const { return columnCount(); }
    void setMaxCols(int cols);
    void setColHeader(int col, std::string_view text);
    std::string colHeader(int col) const;
    // Widths in the grid's width units (characters of the grid font); col 0 is the row
    // header column, -1 every data column.
    void setColWidth(int col, double units);
    double colWidth(int col) const;
    // Heights in the grid's height units (points); row 0 is the header row, -1 every row.
    void setRowHeightUnits(int row, double units);
    // Cell type of a column; col -1 sets every column.
    void setCellFormat(int col, const CellFormat& format);
    const CellFormat& cellFormat(int col) const;
    void setTextCell(int col, int maxLength);
    void setNumberCell(int col, int decimals, double min, double max);
    void setComboCell(int col, std::vector<std::string> items);

    // The current cell and block.
    int Row() const { return row_; }
    void setRow(int row) { row_ = row; }
    int Col() const { return col_; }
    void setCol(int col) { col_ = col; }
    int Row2() const { return row2_; }
    void setRow2(int row) { row2_ = row; }
    int Col2() const { return col2_; }
    void setCol2(int col) { col2_ = col; }
    bool BlockMode() const { return blockMode_; }
    void setBlockMode(bool on) { blockMode_ = on; }

    // Text of the current cell (row 0 a column header, column 0 a row header).
    std::string Text() const { return GetText(col_, row_); }
    bool setText(std::string_view text) { return SetText(col_, row_, text); }
    // A number into the current cell, shown with the cell's decimals.
    bool setValue(double value) { return SetValue(col_, row_, value); }
    std::string GetText(int col, int row) const;
    // Writes a cell; false (and the cell unchanged) when the cell is a number cell and
    // the text is not a number in range, or the cell lies outside the grid.
    bool SetText(int col, int row, std::string_view text);
    bool SetValue(int col, int row, double value);

    // The cell with the cursor.
    int ActiveRow() const;
    int ActiveCol() const;
    void SetActiveCell(int col, int row);

    void setAction(int action);
    // Row operations keeping MaxRows.
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);
    // Clears the text of a block (-1 for every row or column); types and formats stay.
    void ClearRange(int col, int row, int col2, int row2);
    // Selects a block of cells (-1 for every row or column) and ends the selection.
    void SelectBlock(int col, int row, int col2, int row2);
    void DeselectBlock();
    // Takes the focus, making its window the active one (a pick in another window moves on here).
    void SetFocus();

    // What typing `typed` into the cell and confirming it does: the cell's type checks
    // it, the text is cut at a text cell's limit, a number is formatted; true when the
    // cell took it. Change runs when the text changed.
    bool enterText(int col, int row, std::string_view typed);

    // Formats a number with the decimals of a number cell, or refuses: false when the
    // text is not a number or the number is out of range.
    static bool formatNumber(std::string_view text, const CellFormat& format, std::string& out);

    // What the entry rule says of `typed` in a cell of column `col`.
    EntryCheck checkEntry(int col, std::string_view typed) const;
    // The cell being edited, checked as the window's button is pressed: refused, its
    // message is shown and the editor keeps the focus (false); passed, it is entered.
    // True when no cell is being edited.
    bool acceptEdit();

    // Events, in the spread-sheet API's terms (1-based columns and rows).
    std::function<void(int col, int row)> onChange;
    std::function<void(int col, int row, int newCol, int newRow, bool& cancel)> onLeaveCell;
    std::function<void(int col, int row)> onClick;
    std::function<void(int col, int row)> onDblClick;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Text the input method commits (kana, kanji, full-width digits) opens the editor as a
    // typed key does, and is typed into it.
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    friend class GridDelegate;
    // The editor open on (row, col) from 0, or nullptr.
    QWidget* openEditor(int row0, int col0) const;
    // Shows a refusal of the editor on (row, col) from 0 and gives it the focus back.
    void refuseEdit(const EntryCheck& check, int row0, int col0);
    QTableWidgetItem* itemAt0(int col, int row, bool create);
    void applyAlignment(QTableWidgetItem* item, int col) const;
    void currentMoved(int row, int col, int prevRow, int prevCol);
    void focusMoved(QWidget* old, QWidget* now);

    int row_ = 1, col_ = 1, row2_ = 1, col2_ = 1;
    bool blockMode_ = false;
    bool reverting_ = false;
    bool hasFocus_ = false;
    bool moveRefused_ = false;
    const QEvent* keyInFlight_ = nullptr;
    std::map<int, CellFormat> formats_;  // by 1-based column
    CellFormat defaultFormat_;
};

}  // namespace zv::ui
