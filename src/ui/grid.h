#pragma once
// The grid: a table of text cells with one fixed header row (and optionally fixed columns),
// a current cell, column widths in twips and alignments.
// Cells are held row-major in one vector, so 6000 x 10 grids stay cheap.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qurel::ui {

enum class Align { Left, Center, Right, General };

class Grid {
public:
    Grid(int rows, int cols, int fixedRows = 1, int fixedCols = 0);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // Resizing keeps the cells that remain and adds empty ones.
    void setRows(int rows);
    void setCols(int cols);

    // Cell text; a row or column outside the grid throws RangeFailure. Inline: the statements read
    // every journal cell they sum through it.
    const std::string& text(int row, int col) const {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throwOutside(row, col);
        return cells_[index(row, col)];
    }
    void setText(int row, int col, std::string text);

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
    std::string rowText(int row) const;
    // Fills one row from column 0 on with TAB-separated fields: cells beyond the last field keep their
    // text, fields beyond the last column are dropped.
    void pasteRow(int row, std::string_view line);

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

    // Empties every cell, the header included; the size stays.
    void clear();

    // Bumped on every change; the window layer repaints when it moves.
    std::uint64_t revision() const { return revision_; }
    // Bumped when rows, columns, widths or alignments change.
    std::uint64_t shapeRevision() const { return shapeRevision_; }

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    [[noreturn]] void throwOutside(int row, int col) const;  // the RangeFailure of text()
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    }
    void touch() { ++revision_; }
    void touchShape() { ++revision_; ++shapeRevision_; }

    int rows_;
    int cols_;
    int fixedRows_;
    int fixedCols_;
    std::vector<std::string> cells_;
    std::vector<int> widths_;
    std::vector<Align> aligns_;
    std::vector<bool> amounts_;
    std::vector<int> roomLeftChars_;
    int row_ = 0, col_ = 0;
    int rowToShow_ = 0, colToShow_ = 0;
    std::uint64_t showRevision_ = 0;
    bool redraw_ = true;
    std::uint64_t revision_ = 0;
    std::uint64_t shapeRevision_ = 0;
};

}  // namespace qurel::ui
