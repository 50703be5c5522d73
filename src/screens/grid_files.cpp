#include "screens/grid_files.h"

namespace qurel {
namespace {

// Redraw off while a bulk step runs; afterwards, however the step ends, redraw on and the current
// cell at row 1, column 0.
class BulkStep {
public:
    explicit BulkStep(ui::Grid& grid) : grid_(grid) {
        grid_.setRedraw(false);
        if (grid_.cols() > 0) grid_.setCol(0);
    }
    ~BulkStep() {
        grid_.setRedraw(true);
        if (grid_.cols() > 0) grid_.setCol(0);
        if (grid_.rows() > 1) grid_.setRow(1);
    }
    BulkStep(const BulkStep&) = delete;
    BulkStep& operator=(const BulkStep&) = delete;

private:
    ui::Grid& grid_;
};

}  // namespace

void LoadGridFromFile(const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    LoadTableFromFile(file, grid.table());
}

void PasteTableText(const TableText& table, const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    PasteIntoTable(table, file, grid.table());
}

void ReplaceTableRows(const TableText& table, const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    ReplaceTableCells(table, file, grid.table());
}

FileDigest SaveGridToFile(const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    return SaveTableToFile(file, grid.table());
}

void RewriteGrid(DataFolder& data, std::string_view name, ui::Grid& grid, std::string_view readAgain) {
    BulkStep step(grid);
    data.rewriteTable(name, grid.table(), readAgain);
}

}  // namespace qurel
