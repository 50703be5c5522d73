#include "ui/grid.h"

#include <algorithm>

#include "ui/error.h"

namespace qurel::ui {

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols)
    : rows_(rows), cols_(cols), fixedRows_(fixedRows), fixedCols_(fixedCols),
      cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)),
      widths_(static_cast<std::size_t>(cols), 960), aligns_(static_cast<std::size_t>(cols), Align::General),
      amounts_(static_cast<std::size_t>(cols), false), roomLeftChars_(static_cast<std::size_t>(cols), 0) {
    if (rows < 1 || cols < 1) throw ProgramError("a grid needs at least one row and one column");
    row_ = std::min(fixedRows, rows - 1);
    col_ = std::min(fixedCols, cols - 1);
}

void Grid::checkRow(int row) const {
    if (row < 0 || row >= rows_)
        throw RangeFailure("表の行 " + std::to_string(row) + " はありません（行数 " + std::to_string(rows_) + "）");
}

void Grid::checkCol(int col) const {
    if (col < 0 || col >= cols_)
        throw RangeFailure("表の列 " + std::to_string(col) + " はありません（列数 " + std::to_string(cols_) + "）");
}

void Grid::setRows(int rows) {
    if (rows < 1) throw RangeFailure("表の行数 " + std::to_string(rows) + " は設定できません");
    cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    rows_ = rows;
    row_ = std::min(row_, rows_ - 1);
    touchShape();
}

void Grid::setCols(int cols) {
    if (cols < 1) throw RangeFailure("表の列数 " + std::to_string(cols) + " は設定できません");
    std::vector<std::string> cells(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
    int keep = std::min(cols, cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < keep; ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(cells_[index(r, c)]);
    cells_ = std::move(cells);
    cols_ = cols;
    widths_.resize(static_cast<std::size_t>(cols), 960);
    aligns_.resize(static_cast<std::size_t>(cols), Align::General);
    amounts_.resize(static_cast<std::size_t>(cols), false);
    roomLeftChars_.resize(static_cast<std::size_t>(cols), 0);
    col_ = std::min(col_, cols_ - 1);
    touchShape();
}

void Grid::throwOutside(int row, int col) const {
    checkRow(row);
    checkCol(col);
    throw ProgramError("Grid::throwOutside: the cell is inside the grid");
}

void Grid::setText(int row, int col, std::string text) {
    checkRow(row);
    checkCol(col);
    cells_[index(row, col)] = std::move(text);
    touch();
}

void Grid::setRow(int row) {
    checkRow(row);
    row_ = row;
}

void Grid::setCol(int col) {
    checkCol(col);
    col_ = col;
}

void Grid::showCell(int row, int col) {
    checkRow(row);
    checkCol(col);
    rowToShow_ = row;
    colToShow_ = col;
    ++showRevision_;
}

std::string Grid::rowText(int row) const {
    checkRow(row);
    std::string out;
    for (int c = 0; c < cols_; ++c) {
        if (c > 0) out.push_back('\t');
        out += cells_[index(row, c)];
    }
    return out;
}

void Grid::pasteRow(int row, std::string_view line) {
    checkRow(row);
    std::size_t pos = 0;
    for (int c = 0; c < cols_; ++c) {
        std::size_t tab = line.find('\t', pos);
        cells_[index(row, c)].assign(line.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos));
        if (tab == std::string_view::npos) break;
        pos = tab + 1;
    }
    touch();
}

void Grid::setRedraw(bool on) {
    redraw_ = on;
    touch();
}

int Grid::colWidth(int col) const {
    checkCol(col);
    return widths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int twips) {
    checkCol(col);
    widths_[static_cast<std::size_t>(col)] = twips;
    touchShape();
}

Align Grid::colAlignment(int col) const {
    checkCol(col);
    return aligns_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, Align align) {
    checkCol(col);
    aligns_[static_cast<std::size_t>(col)] = align;
    touchShape();
}

bool Grid::colHoldsAmounts(int col) const {
    checkCol(col);
    return amounts_[static_cast<std::size_t>(col)];
}

void Grid::setColHoldsAmounts(int col, bool amounts) {
    checkCol(col);
    amounts_[static_cast<std::size_t>(col)] = amounts;
    touchShape();
}

bool Grid::colTakesRoomLeft(int col) const { return colRoomLeftChars(col) > 0; }

int Grid::colRoomLeftChars(int col) const {
    checkCol(col);
    return roomLeftChars_[static_cast<std::size_t>(col)];
}

void Grid::setColRoomLeft(int col, int fullWidthChars) {
    checkCol(col);
    roomLeftChars_[static_cast<std::size_t>(col)] = std::max(0, fullWidthChars);
    touchShape();
}

void Grid::clear() {
    for (auto& cell : cells_) cell.clear();
    touch();
}

}  // namespace qurel::ui
