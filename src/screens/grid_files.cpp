#include "screens/grid_files.h"

namespace qurel {

void GridWatch::stepBegins() {
    grid_.setRedraw(false);
    if (grid_.cols() > 0) grid_.setCol(0);
}

void GridWatch::stepEnds() {
    grid_.setRedraw(true);
    if (grid_.cols() > 0) grid_.setCol(0);
    if (grid_.rows() > 1) grid_.setRow(1);
}

namespace {

// Redraw off while a bulk step runs; afterwards, however the step ends, redraw on and the current
// cell at row 1, column 0.
class BulkStep {
public:
    explicit BulkStep(ui::Grid& grid) : watch_(grid), step_(&watch_) {}

private:
    GridWatch watch_;
    books::WatchedStep step_;
};

}  // namespace

void LoadGridFromFile(const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    LoadTableFromFile(file, grid);
}

void PasteTableText(const TableText& table, const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    PasteIntoTable(table, file, grid);
}

void ReplaceTableRows(const TableText& table, const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    ReplaceTableCells(table, file, grid);
}

FileDigest SaveGridToFile(const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    return SaveTableToFile(file, grid);
}

void RewriteGrid(DataFolder& data, std::string_view name, ui::Grid& grid, std::string_view readAgain) {
    BulkStep step(grid);
    data.rewriteTable(name, grid, readAgain);
}

}  // namespace qurel
