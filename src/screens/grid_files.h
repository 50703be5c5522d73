#pragma once
// A screen's grid and its data file: the table-file operations of books/table_file.h applied to the
// cells the grid shows, as one bulk step of the grid. The redraw is off while a step runs; afterwards
// (also after a failure) the redraw is on and the current cell is row 1, column 0 (a grid of the
// header row alone keeps its current row).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "books/table_watch.h"
#include "books/data_files.h"
#include "books/table_file.h"
#include "ui/grid.h"

namespace qurel {

// A screen's grid watching a bulk step of the books on the table it shows: the redraw is off while the
// step runs, and afterwards (also after a failure) the redraw is on and the current cell is row 1,
// column 0, as after the steps below.
class GridWatch final : public books::TableWatch {
public:
    explicit GridWatch(ui::Grid& grid) : grid_(grid) {}
    void stepBegins() override;
    void stepEnds() override;

private:
    ui::Grid& grid_;
};

class System;

// A bulk step of the books on a table that a screen shows: the screen's grid watches it where the
// screen exists (GridWatch); where the screen does not exist yet, its grid comes home when it is built
// and shows the table (ShowBooksTable), as it would have come home after the step.
class ScreenWatch final : public books::TableWatch {
public:
    ScreenWatch(System& system, const std::string& form, const CellTable& table);
    void stepBegins() override;
    void stepEnds() override;

private:
    System& system_;
    const CellTable& table_;
    std::optional<GridWatch> grid_;
};

// A screen's grid, as the screen is built, shows a table of the books (ui::Grid::showTable); where a
// bulk step wrote the table before the screen existed (ScreenWatch), the current cell comes home.
void ShowBooksTable(System& system, ui::Grid& grid, CellTable& table);

// LoadTableFromFile into the grid's cells.
void LoadGridFromFile(const std::filesystem::path& file, ui::Grid& grid);
// PasteIntoTable into the grid's cells.
void PasteTableText(const books::TableText& table, const std::filesystem::path& file, ui::Grid& grid);
// ReplaceTableCells of the grid's cells.
void ReplaceTableRows(const books::TableText& table, const std::filesystem::path& file, ui::Grid& grid);
// SaveTableToFile from the grid's cells.
books::FileDigest SaveGridToFile(const std::filesystem::path& file, ui::Grid& grid);

// DataFolder::rewriteTable from the grid's cells.
void RewriteGrid(books::DataFolder& data, std::string_view name, ui::Grid& grid, std::string_view readAgain);

}  // namespace qurel
