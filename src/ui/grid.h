#pragma once
// The grid: how a screen shows a table of text cells, with one fixed header row (and optionally
// fixed columns), a current cell, column widths in twips and alignments. The cells are a CellTable
// (base/cell_table.h): the grid's own, which the screen writes through the grid, or one held
// elsewhere that the grid shows read-only (showTable): its holder alone writes it (the books their
// tables, without knowing the screen that shows them), and a write of its cells or of its size
// through the grid is a mistake of the program (ProgramError). The grid is not the table: a caller
// that means the cells names them (table()).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell_table.h"

namespace qurel::ui {

enum class Align { Left, Center, Right, General };

class Grid {
public:
    Grid(int rows, int cols, int fixedRows = 1, int fixedCols = 0);
    // A grid is not a table: copying one would leave unsaid whose cells the copy shows. Copy its
    // table() to keep the cells.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    // The table of cells the grid shows.
    const CellTable& table() const { return *table_; }
    // The grid's own table, to write; ProgramError while the grid shows a table held elsewhere.
    CellTable& table() { return ownTable(); }
    // Shows a table held elsewhere, read-only, which must outlive the grid's use of it: the grid shows
    // what its holder writes, and every write of cells or of the size through the grid (the writers
    // below, table()) is a ProgramError from then on. The grid's own cells are no longer shown. The
    // looks (the current cell, widths, alignments, redraw, a cell to show) stay the grid's to set.
    // The current cell stays inside the table.
    void showTable(const CellTable& table);

    int rows() const { return table_->rows(); }
    int cols() const { return table_->cols(); }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // Resizing keeps the cells that remain and adds empty ones (the grid's own table only).
    void setRows(int rows);
    void setCols(int cols);

    // Cell text; a row or column outside the grid throws RangeFailure. The write is of the grid's
    // own table only.
    const std::string& text(int row, int col) const { return table_->text(row, col); }
    void setText(int row, int col, std::string text) { ownTable().setText(row, col, std::move(text)); }

    // The current cell.
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int row);
    void setCol(int col);

    // Asks the window to scroll the cell into view (a cell just written below the fold); the current
    // cell stays where it is. The request stands until the window shows the grid.
    void showCell(int row, int col);
    int rowToShow() const { return rowToShow_; }
    int colToShow() const { return colToShow_; }
    // Bumped by every request to show a cell.
    std::uint64_t showRevision() const { return showRevision_; }

    // One row's cells from column 0 to the last, joined by TAB.
    std::string rowText(int row) const { return table_->rowText(row); }
    // Fills one row from column 0 on with TAB-separated fields: cells beyond the last field keep their
    // text, fields beyond the last column are dropped. The grid's own table only.
    void pasteRow(int row, std::string_view line) { ownTable().pasteRow(row, line); }

    bool redraw() const { return redraw_; }
    void setRedraw(bool on);

    int colWidth(int col) const;  // twips; 0 hides the column
    void setColWidth(int col, int twips);
    Align colAlignment(int col) const;
    void setColAlignment(int col, Align align);
    // A column that shows amounts: the window keeps room in it for the widest amount from the start,
    // so that it does not widen as its cells fill.
    bool colHoldsAmounts(int col) const;
    void setColHoldsAmounts(int col, bool amounts);
    // A column of running text (a description): it takes the width that the grid's other columns
    // leave in the window, so the grid never scrolls sideways for it, and cuts a text too long for
    // that width at its edge. The window opens with room in it for the longest text the screen takes,
    // this many full-width characters, whatever its cells hold; 0: a column of its own width.
    bool colTakesRoomLeft(int col) const;
    int colRoomLeftChars(int col) const;
    void setColRoomLeft(int col, int fullWidthChars);

    // Empties every cell, the header included; the size stays. The grid's own table only.
    void clear() { ownTable().clear(); }

    // What the window layer repaints on: the revision of the table shown and the grid's own count of
    // changes of its looks, side by side; it moves on every change of a cell and of the looks, another
    // table shown included. The looks never move the table's revision: a width, a redraw or a table
    // shown is no change of the cells to the books that read them.
    struct Revision {
        std::uint64_t cells = 0;  // CellTable::revision of the table shown
        std::uint64_t looks = 0;  // bumped by the redraw, the shape and showTable
        bool operator==(const Revision&) const = default;
    };
    Revision revision() const { return {table_->revision(), looksRevision_}; }
    // Bumped when rows, columns, widths or alignments change, and when another table is shown.
    std::uint64_t shapeRevision() const { return shapeRevision_; }

private:
    // The table that the writers write: the grid's own; ProgramError while it shows another.
    CellTable& ownTable() {
        if (table_ != &own_) refuseWrite();
        return own_;
    }
    [[noreturn]] static void refuseWrite();
    void touchLooks() { ++looksRevision_; }
    void touchShape() { ++looksRevision_; ++shapeRevision_; }
    // The columns' looks follow the number of columns of the table shown.
    void fitLooks();

    CellTable own_;
    const CellTable* table_ = &own_;
    int fixedRows_;
    int fixedCols_;
    std::vector<int> widths_;
    std::vector<Align> aligns_;
    std::vector<bool> amounts_;
    std::vector<int> roomLeftChars_;
    int row_ = 0, col_ = 0;
    int rowToShow_ = 0, colToShow_ = 0;
    std::uint64_t showRevision_ = 0;
    bool redraw_ = true;
    std::uint64_t looksRevision_ = 0;
    std::uint64_t shapeRevision_ = 0;
};

}  // namespace qurel::ui
