#include "screens/grid_files.h"

#include <set>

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

// The tables of the books that a bulk step wrote while no screen showed them.
struct TablesComingHome {
    std::set<const CellTable*> tables;
};

}  // namespace

ScreenWatch::ScreenWatch(System& system, const std::string& form, const CellTable& table)
    : system_(system), table_(table) {
    if (ui::Form* shown = system.forms.find(form)) grid_.emplace(shown->grid());
}

void ScreenWatch::stepBegins() {
    if (grid_) grid_->stepBegins();
}

void ScreenWatch::stepEnds() {
    if (grid_)
        grid_->stepEnds();
    else
        system_.state<TablesComingHome>().tables.insert(&table_);
}

void ShowBooksTable(System& system, ui::Grid& grid, CellTable& table) {
    grid.showTable(table);
    if (system.state<TablesComingHome>().tables.erase(&table) == 0) return;
    GridWatch watch(grid);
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

void PasteTableText(const books::TableText& table, const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    books::PasteIntoTable(table, file, grid.table());
}

}  // namespace qurel
