#include "ui/grid.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cstdlib>
#include <numeric>

#include "ui/error.h"

namespace qurel::ui {

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols)
    : rows_(rows), cols_(cols), fixedRows_(fixedRows), fixedCols_(fixedCols),
      cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)),
      widths_(static_cast<std::size_t>(cols), 960), aligns_(static_cast<std::size_t>(cols), Align::General),
      amounts_(static_cast<std::size_t>(cols), false) {
    if (rows < 1 || cols < 1) throw ProgramError("a grid needs at least one row and one column");
    row_ = rowSel_ = std::min(fixedRows, rows - 1);
    col_ = colSel_ = std::min(fixedCols, cols - 1);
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
    rowSel_ = std::min(rowSel_, rows_ - 1);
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
    col_ = std::min(col_, cols_ - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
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
    row_ = rowSel_ = row;
}

void Grid::setCol(int col) {
    checkCol(col);
    col_ = colSel_ = col;
}

void Grid::setRowSel(int row) {
    checkRow(row);
    rowSel_ = row;
}

void Grid::setColSel(int col) {
    checkCol(col);
    colSel_ = col;
}

std::string Grid::clip() const {
    int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    std::string out;
    for (int r = r0; r <= r1; ++r) {
        if (r > r0) out.push_back('\r');
        for (int c = c0; c <= c1; ++c) {
            if (c > c0) out.push_back('\t');
            out += cells_[index(r, c)];
        }
    }
    return out;
}

void Grid::setClip(std::string_view text) {
    int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    int r = r0;
    std::size_t pos = 0;
    while (r <= r1) {
        std::size_t end = text.find('\r', pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        int c = c0;
        std::size_t fpos = 0;
        while (c <= c1) {
            std::size_t tab = line.find('\t', fpos);
            cells_[index(r, c)] = std::string(line.substr(fpos, tab == std::string_view::npos ? std::string_view::npos : tab - fpos));
            ++c;
            if (tab == std::string_view::npos) break;
            fpos = tab + 1;
        }
        ++r;
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    touch();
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

namespace {

// A cell counts as a number when the whole text (blanks around allowed) reads as one.
bool AsNumber(const std::string& s, double& value) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    std::size_t e = s.find_last_not_of(' ');
    std::string t;
    for (std::size_t i = b; i <= e; ++i)
        if (s[i] != ',') t.push_back(s[i]);
    if (t.empty()) return false;
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && (std::isdigit(static_cast<unsigned char>(t.back())) || t.back() == '.');
}

int CompareCells(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? -1 : 1);
    double x = 0, y = 0;
    if (AsNumber(a, x) && AsNumber(b, y)) return x < y ? -1 : x > y ? 1 : 0;
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

void Grid::sortAscending(int firstRow, int lastRow, int firstCol, int lastCol) {
    if (firstRow > lastRow) std::swap(firstRow, lastRow);
    if (firstCol > lastCol) std::swap(firstCol, lastCol);
    checkRow(firstRow);
    checkRow(lastRow);
    checkCol(firstCol);
    checkCol(lastCol);
    std::vector<int> order(static_cast<std::size_t>(lastRow - firstRow + 1));
    std::iota(order.begin(), order.end(), firstRow);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int c = firstCol; c <= lastCol; ++c) {
            int k = CompareCells(cells_[index(a, c)], cells_[index(b, c)]);
            if (k != 0) return k < 0;
        }
        return false;
    });
    std::vector<std::string> sorted;
    sorted.reserve(order.size() * static_cast<std::size_t>(cols_));
    for (int r : order)
        for (int c = 0; c < cols_; ++c) sorted.push_back(std::move(cells_[index(r, c)]));
    std::move(sorted.begin(), sorted.end(), cells_.begin() + static_cast<std::ptrdiff_t>(index(firstRow, 0)));
    touch();
}

void Grid::sort() { sortAscending(row_, rowSel_, col_, colSel_); }

void Grid::clear() {
    for (auto& cell : cells_) cell.clear();
    touch();
}

}  // namespace qurel::ui
