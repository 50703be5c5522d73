#pragma once
// A screen's grid and its data file: the table-file operations of common/table_file.h applied to the
// cells the grid shows, as one bulk step of the grid. The redraw is off while a step runs; afterwards
// (also after a failure) the redraw is on and the current cell is row 1, column 0 (a grid of the
// header row alone keeps its current row).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/data_files.h"
#include "common/table_file.h"
#include "ui/grid.h"

namespace qurel {

// LoadTableFromFile into the grid's cells.
void LoadGridFromFile(const std::filesystem::path& file, ui::Grid& grid);
// PasteIntoTable into the grid's cells.
void PasteTableText(const TableText& table, const std::filesystem::path& file, ui::Grid& grid);
// ReplaceTableCells of the grid's cells.
void ReplaceTableRows(const TableText& table, const std::filesystem::path& file, ui::Grid& grid);
// SaveTableToFile from the grid's cells.
FileDigest SaveGridToFile(const std::filesystem::path& file, ui::Grid& grid);

// A table that the system holds (a journal, a registry), shown by the grid, and its data file `name`.
// These are where such a table meets its file: each load and save is recorded for the table's version
// (DataFolder::tookUp, rewriteTable; common/books_version.h), a load once it has succeeded.
//
// What DataFolder::readTable read of the file, into the grid's cells: PasteIntoTable, or
// ReplaceTableCells. `before` is the table's revision when the load began, where the load wrote the
// table before this step (the rows set back to the default chart first); by default the step is the
// whole load.
void PasteTableText(DataFolder& data, std::string_view name, const TableText& table, ui::Grid& grid,
                    std::optional<std::uint64_t> before = std::nullopt);
void ReplaceTableRows(DataFolder& data, std::string_view name, const TableText& table, ui::Grid& grid);
// DataFolder::rewriteTable from the grid's cells.
void RewriteGrid(DataFolder& data, std::string_view name, ui::Grid& grid, std::string_view readAgain);

}  // namespace qurel
