#pragma once
// A table of text cells: what a journal, a registry or a report holds, apart from any screen that
// shows it. Cells are held row-major in one vector, so 6000 x 10 tables stay cheap. Row 0 is the
// header row of the screens that show a table; the table itself gives it no meaning.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"

namespace qurel {

// A column index that stands for "this table has no such column".
inline constexpr int kNoColumn = -1;

class CellTable {
public:
    // A table needs at least one row and one column (ProgramError otherwise).
    CellTable(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Resizing keeps the cells that remain and adds empty ones.
    void setRows(int rows);
    void setCols(int cols);

    // Cell text; a row or column outside the table throws RangeFailure. Inline: the statements read
    // every journal cell they sum through it.
    const std::string& text(int row, int col) const {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throwOutside(row, col);
        return cells_[index(row, col)];
    }
    // Every write counts as a change, a write of the same text included.
    void setText(int row, int col, std::string text);

    // One row's cells from column 0 to the last, joined by TAB.
    std::string rowText(int row) const;
    // Fills one row from column 0 on with TAB-separated fields: cells beyond the last field keep their
    // text, fields beyond the last column are dropped.
    void pasteRow(int row, std::string_view line);
    // As pasteRow, but the cells beyond the last field are emptied: the row holds the line alone.
    void replaceRow(int row, std::string_view line);

    // Empties every cell, row 0 included; the size stays.
    void clear();

    // Bumped on every change of a cell or of the size.
    std::uint64_t revision() const { return revision_; }

    // The RangeFailure of a row or column outside the table.
    void checkRow(int row) const;
    void checkCol(int col) const;

private:
    void fillRow(int row, std::string_view line, bool emptyTheRest);
    [[noreturn]] void throwOutside(int row, int col) const;
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    }

    int rows_;
    int cols_;
    std::vector<std::string> cells_;
    std::uint64_t revision_ = 0;
};

// A cell to write: its row, its column and its text.
struct CellWrite {
    int row;
    int col;
    std::string text;
};

// Writes the cells into the table, then takes the step that must follow them (the rewrite of a file
// from the table). A step that fails (Failure) puts each cell's earlier text back, the last cell first
// should one be given twice, so that the table holds what it held; the failure goes on.
template <class Step>
void WriteCellsThen(CellTable& table, const std::vector<CellWrite>& cells, Step&& step) {
    std::vector<std::string> before;
    before.reserve(cells.size());
    for (const auto& cell : cells) before.push_back(table.text(cell.row, cell.col));
    for (const auto& cell : cells) table.setText(cell.row, cell.col, cell.text);
    try {
        step();
    } catch (const Failure&) {
        for (std::size_t i = cells.size(); i-- > 0;) table.setText(cells[i].row, cells[i].col, std::move(before[i]));
        throw;
    }
}

}  // namespace qurel
