/*
 * Holds a rectangle of strings in one vector and turns a row and column into a position with
 * index(). Bounds are tested before anything is altered, so a RangeFailure leaves the cells, the
 * size and the revision as they were. A write that succeeds raises the revision once, however many
 * cells it touched. Both ways of filling a row from a line go through fillRow, and rowText
 * produces the form that they read.
 */
#include "base/cell_table.h"

#include <algorithm>

#include "base/failure.h"

namespace qurel {

// The vector is sized before the body can reject the numbers, so negatives count as 0 here: (-1,
// 5) allocates no cells and then throws.
CellTable::CellTable(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(std::max(rows, 0)) * static_cast<std::size_t>(std::max(cols, 0))) {
    if (rows < 1 || cols < 1) throw ProgramError("a table of cells needs at least one row and one column");
}

void CellTable::checkRow(int row) const {
    if (row < 0 || row >= rows_)
        throw RangeFailure("表の行 " + std::to_string(row) + " はありません（行数 " + std::to_string(rows_) + "）");
}

void CellTable::checkCol(int col) const {
    if (col < 0 || col >= cols_)
        throw RangeFailure("表の列 " + std::to_string(col) + " はありません（列数 " + std::to_string(cols_) + "）");
}

void CellTable::setRows(int rows) {
    if (rows < 1) throw RangeFailure("表の行数 " + std::to_string(rows) + " は設定できません");
    // Rows lie one after another, so only the tail changes: with 3 columns, growing from 2 to 4
    // rows appends empty cells at positions 6 to 11.
    cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    rows_ = rows;
    ++revision_;
}

void CellTable::setCols(int cols) {
    if (cols < 1) throw RangeFailure("表の列数 " + std::to_string(cols) + " は設定できません");
    // A new width shifts later rows, so the texts move to a second vector: from 3 columns to 2,
    // cell (1, 0) goes from position 3 to 2. index() must still use the old cols_ during the loop,
    // so cols_ changes after it.
    std::vector<std::string> cells(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
    const int keep = std::min(cols, cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < keep; ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(cells_[index(r, c)]);
    cells_ = std::move(cells);
    cols_ = cols;
    ++revision_;
}

void CellTable::throwOutside(int row, int col) const {
    checkRow(row);
    checkCol(col);
    // One of the two checks throws for the cells text() sends here; this line keeps the function
    // from returning otherwise, as [[noreturn]] demands.
    throw ProgramError("CellTable::throwOutside: the cell is inside the table");
}

void CellTable::setText(int row, int col, std::string text) {
    checkRow(row);
    checkCol(col);
    cells_[index(row, col)] = std::move(text);
    ++revision_;
}

std::string CellTable::rowText(int row) const {
    checkRow(row);
    std::string out;
    for (int c = 0; c < cols_; ++c) {
        if (c > 0) out.push_back('\t');
        out += cells_[index(row, c)];
    }
    return out;
}

void CellTable::pasteRow(int row, std::string_view line) { fillRow(row, line, false); }

void CellTable::replaceRow(int row, std::string_view line) { fillRow(row, line, true); }

void CellTable::fillRow(int row, std::string_view line, bool emptyTheRest) {
    checkRow(row);
    // Fields are short: a plain scan for each TAB.
    const char* at = line.data();
    const char* const end = at + line.size();
    int c = 0;
    for (; c < cols_; ++c) {
        const char* tab = at;
        while (tab != end && *tab != '\t') ++tab;
        auto& cell = cells_[index(row, c)];
        if (tab == at)
            cell.clear();  // an empty field: many are (the names and descriptions a file leaves out)
        else
            cell.assign(at, static_cast<std::size_t>(tab - at));
        // Testing for the end after the cell is written lets a trailing TAB count: "x\t" fills
        // column 0 and empties column 1. An empty line empties column 0.
        if (tab == end) break;
        at = tab + 1;
    }
    // After a break, c is the last field's column, so clearing starts one further on; after a full
    // loop nothing is left to clear.
    if (emptyTheRest)
        for (++c; c < cols_; ++c) cells_[index(row, c)].clear();
    ++revision_;
}

void CellTable::clear() {
    for (auto& cell : cells_) cell.clear();
    ++revision_;
}

}  // namespace qurel
