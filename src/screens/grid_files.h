#pragma once
// A screen's grid and the books' tables it shows: the watch by which a grid sees a bulk step of the
// books on its table (the redraw off while the step runs; afterwards, also after a failure, the redraw
// on and the current cell at row 1, column 0, a grid of the header row alone keeping its current row),
// the table a screen shows from its creation, and the pastes into a screen's own cells (a report
// screen's layout).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/cell_table.h"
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

// A screen's grid, as the screen is built, shows a table of the books read-only (ui::Grid::showTable:
// the books alone write it) and registers its watch in the book's slot (a GridWatch that the system keeps for the run), so that it
// sees every bulk step of the table from then on; where a bulk step wrote the table before, while no
// screen showed it, the current cell comes home at once, as it would have after the step.
void ShowBooksTable(System& system, ui::Grid& grid, const CellTable& table, books::TableWatchSlot& slot);

// The rows of a table below its header into the grid's own cells (a report screen's layout), row for
// row as far as both go, each from column 0 on (CellTable::pasteRow: the grid's cells beyond the
// table's columns keep their text), as one bulk step of the grid.
void PasteTableRows(const CellTable& rows, ui::Grid& grid);

}  // namespace qurel
