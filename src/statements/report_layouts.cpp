/*
 * Loads a chart of accounts into a report screen's grid and numbers what was loaded. Equal rows
 * get equal numbers, so a figure's basis can be checked by comparing generations instead of whole
 * grids. ReadLayout comes first and PutLayout then changes the screen.
 */
#include "statements/report_layouts.h"

#include "accounts/registry_forms.h"
#include "books/registry_book.h"
#include "books/table_file.h"
#include "screens/grid_files.h"
#include "screens/system.h"
#include "statements/report_state.h"

namespace qurel::statements {

namespace {

std::string LayoutRowsText(const ui::Grid& grid) {
    std::string rows;
    for (int row = 1; row < grid.rows(); ++row) {
        rows += grid.rowText(row);
        rows += '\n';
    }
    return rows;
}

// A screen seen for the first time gets an entry with generation 0, which no load hands out.
GridLayout& LayoutOf(System& system, const std::string& screen) { return ReportStateOf(system).layouts[screen]; }

}  // namespace

LayoutFile ReadLayout(System& system, books::Edition edition, Layout layout) {
    const auto registry =
        layout == Layout::BalanceSheet ? accounts::Registry::BalanceSheet : accounts::Registry::IncomeStatement;
    // The chart as the books hold it: the file's, read beside the registry, or what the books hold of
    // a file deleted behind the program.
    return {edition, layout, books::RegistryChartOf(accounts::RegistryBookOf(system, edition, registry), system.data)};
}

void PutLayout(System& system, const LayoutFile& layout, const std::string& screen) {
    auto& grid = system.form(screen).grid();
    PasteTableRows(layout.chart, grid);
    for (int col : PreloadEmptiedColumns(ReportEditionOf(layout.edition), layout.layout)) EmptyColumn(grid, col);

    auto& state = ReportStateOf(system);
    auto& loaded = LayoutOf(system, screen);
    // Taken after the figure columns are emptied, so stray amounts or openings in the file do not
    // make a different layout.
    loaded.rows = LayoutRowsText(grid);
    // A new text starts at 0 and takes the next number: rows A get 1, rows B get 2, and loading A
    // again finds 1.
    auto& generation = state.generations[loaded.rows];
    if (generation == 0) generation = ++state.lastGeneration;
    loaded.generation = generation;
    state.presses.erase(screen);
}

void ForgetLayout(System& system, const std::string& screen) {
    auto& state = ReportStateOf(system);
    auto& loaded = LayoutOf(system, screen);
    loaded.rows.clear();
    // This number is not entered in generations, so no later load can receive it.
    loaded.generation = ++state.lastGeneration;
    state.presses.erase(screen);
}

std::uint64_t LayoutGeneration(System& system, const std::string& screen) { return LayoutOf(system, screen).generation; }

bool LayoutEmptied(System& system, const std::string& screen) {
    const auto& loaded = LayoutOf(system, screen);
    // Generation 0 means never loaded, which does not count as emptied.
    return loaded.generation != 0 && loaded.rows.empty();
}

}  // namespace qurel::statements
