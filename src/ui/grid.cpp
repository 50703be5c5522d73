/*
 * Keeps how a table is shown apart from the table itself. Reads go through `table_`, which points
 * at the grid's own cells until showTable moves it, while writes go through ownTable(), which
 * throws once the two differ. The per-column vectors are indexed by the shown table's columns, so
 * fitLooks must run whenever that number may change. Setters of looks end by raising the counters
 * that revision() and shapeRevision() report.
 */
#include "ui/grid.h"

#include <algorithm>

#include "ui/error.h"

namespace qurel::ui {

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols)
    : own_(rows, cols), fixedRows_(fixedRows), fixedCols_(fixedCols),
      widths_(static_cast<std::size_t>(cols), 960), aligns_(static_cast<std::size_t>(cols), Align::General),
      amounts_(static_cast<std::size_t>(cols), false), roomLeftChars_(static_cast<std::size_t>(cols), 0) {
    // Starts at the first cell that is not fixed, or at the last row when all are fixed: 1 row
    // with 1 fixed gives row 0.
    row_ = std::min(fixedRows, rows - 1);
    col_ = std::min(fixedCols, cols - 1);
}

void Grid::showTable(const CellTable& table) {
    table_ = &table;
    own_ = CellTable(1, 1);  // no longer shown
    // Reads the column count through `table_`, so the pointer has to be switched first.
    fitLooks();
    row_ = std::min(row_, rows() - 1);
    col_ = std::min(col_, cols() - 1);
    rowToShow_ = std::min(rowToShow_, rows() - 1);
    colToShow_ = std::min(colToShow_, cols() - 1);
    touchShape();
}

void Grid::refuseWrite() {
    throw ProgramError("a grid does not write the table it shows read-only: its holder writes it");
}

// Columns that remain keep their looks. Going from 5 columns to 3 and back to 5 leaves columns 3
// and 4 with the defaults.
void Grid::fitLooks() {
    const auto cols = static_cast<std::size_t>(table_->cols());
    widths_.resize(cols, 960);
    aligns_.resize(cols, Align::General);
    amounts_.resize(cols, false);
    roomLeftChars_.resize(cols, 0);
}

void Grid::setRows(int rows) {
    // Throws before the current row or a counter changes when the table shown is held elsewhere.
    ownTable().setRows(rows);
    row_ = std::min(row_, rows - 1);
    touchShape();
}

void Grid::setCols(int cols) {
    ownTable().setCols(cols);
    fitLooks();
    col_ = std::min(col_, cols - 1);
    touchShape();
}

void Grid::setRow(int row) {
    table_->checkRow(row);
    row_ = row;
}

void Grid::setCol(int col) {
    table_->checkCol(col);
    col_ = col;
}

void Grid::showCell(int row, int col) {
    table_->checkRow(row);
    table_->checkCol(col);
    rowToShow_ = row;
    colToShow_ = col;
    // Counts even a repeated request for the same cell, which the stored position alone would not
    // reveal.
    ++showRevision_;
}

void Grid::setRedraw(bool on) {
    redraw_ = on;
    touchLooks();
}

int Grid::colWidth(int col) const {
    table_->checkCol(col);
    return widths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int twips) {
    table_->checkCol(col);
    widths_[static_cast<std::size_t>(col)] = twips;
    touchShape();
}

Align Grid::colAlignment(int col) const {
    table_->checkCol(col);
    return aligns_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, Align align) {
    table_->checkCol(col);
    aligns_[static_cast<std::size_t>(col)] = align;
    touchShape();
}

bool Grid::colHoldsAmounts(int col) const {
    table_->checkCol(col);
    return amounts_[static_cast<std::size_t>(col)];
}

void Grid::setColHoldsAmounts(int col, bool amounts) {
    table_->checkCol(col);
    amounts_[static_cast<std::size_t>(col)] = amounts;
    touchShape();
}

bool Grid::colTakesRoomLeft(int col) const { return colRoomLeftChars(col) > 0; }

int Grid::colRoomLeftChars(int col) const {
    table_->checkCol(col);
    return roomLeftChars_[static_cast<std::size_t>(col)];
}

void Grid::setColRoomLeft(int col, int fullWidthChars) {
    table_->checkCol(col);
    // A negative room becomes 0, which colTakesRoomLeft reads as a column of its own width.
    roomLeftChars_[static_cast<std::size_t>(col)] = std::max(0, fullWidthChars);
    touchShape();
}

}  // namespace qurel::ui
