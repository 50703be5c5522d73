#include "screens/grid_files.h"

#include <memory>
#include <vector>

#include "screens/system.h"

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

// The watches of the grids that show the books' tables, one a grid, kept for the run.
struct BooksGridWatches {
    std::vector<std::unique_ptr<GridWatch>> watches;
};

}  // namespace

void ShowBooksTable(System& system, ui::Grid& grid, const CellTable& table, books::TableWatchSlot& slot) {
    grid.showTable(table);
    auto& watch = *system.state<BooksGridWatches>().watches.emplace_back(std::make_unique<GridWatch>(grid));
    if (!slot.watchWith(watch)) return;
    watch.stepBegins();
    watch.stepEnds();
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

void PasteTableRows(const CellTable& rows, ui::Grid& grid) {
    BulkStep step(grid);
    for (int row = 1; row < rows.rows() && row < grid.rows(); ++row) grid.pasteRow(row, rows.rowText(row));
}

}  // namespace qurel
