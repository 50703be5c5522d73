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

void PasteTableText(DataFolder& data, std::string_view name, const TableText& table, ui::Grid& grid,
                    std::optional<std::uint64_t> before) {
    const std::uint64_t began = before.value_or(grid.cells().revision());
    {
        BulkStep step(grid);
        PasteIntoTable(table, data.file(name), grid.cells());
    }
    data.tookUp(name, grid.cells(), began, table);
}

void ReplaceTableRows(DataFolder& data, std::string_view name, const TableText& table, ui::Grid& grid) {
    const std::uint64_t began = grid.cells().revision();
    {
        BulkStep step(grid);
        ReplaceTableCells(table, data.file(name), grid.cells());
    }
    data.tookUp(name, grid.cells(), began, table);
}

FileDigest SaveGridToFile(const std::filesystem::path& file, ui::Grid& grid) {
    BulkStep step(grid);
    return SaveTableToFile(file, grid);
}

void RewriteGrid(DataFolder& data, std::string_view name, ui::Grid& grid, std::string_view readAgain) {
    BulkStep step(grid);
    data.rewriteTable(name, grid.cells(), readAgain);
}

}  // namespace qurel
