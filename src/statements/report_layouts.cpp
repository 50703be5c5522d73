#include "statements/report_layouts.h"

#include "accounts/registry_forms.h"
#include "screens/grid_files.h"
#include "screens/system.h"
#include "statements/report_state.h"

namespace qurel::statements {

namespace {

// The rows below the header that a layout of the kind fills.
int LayoutRows(Layout layout) { return layout == Layout::BalanceSheet ? kBalanceSheetRows : kIncomeStatementLines; }

std::string LayoutRowsText(const ui::Grid& grid) {
    std::string rows;
    for (int row = 1; row < grid.rows(); ++row) {
        rows += grid.rowText(row);
        rows += '\n';
    }
    return rows;
}

GridLayout& LayoutOf(System& system, const std::string& screen) { return ReportStateOf(system).layouts[screen]; }

}  // namespace

LayoutFile ReadLayout(System& system, books::Edition edition, Layout layout) {
    const auto& e = ReportEditionOf(edition);
    const auto file = system.data.file(layout == Layout::BalanceSheet ? e.balanceSheetFile : e.incomeStatementFile);
    books::TableText table = books::ReadTableFile(file, true);
    const auto registry =
        layout == Layout::BalanceSheet ? accounts::Registry::BalanceSheet : accounts::Registry::IncomeStatement;
    books::CheckTableFits(table, file, LayoutRows(layout), accounts::RegistryColumns(edition, registry));
    return {edition, layout, file, std::move(table)};
}

void PutLayout(System& system, const LayoutFile& layout, const std::string& screen) {
    const auto edition = layout.edition;
    const auto& e = ReportEditionOf(edition);
    auto& grid = system.form(screen).grid();
    PasteTableText(layout.table, layout.file, grid);
    const auto registry =
        layout.layout == Layout::BalanceSheet ? accounts::Registry::BalanceSheet : accounts::Registry::IncomeStatement;
    const CellTable defaults = accounts::DefaultRegistryTable(edition, registry);
    for (int row = static_cast<int>(layout.table.lines()) + 1; row < grid.rows() && row < defaults.rows(); ++row)
        grid.pasteRow(row, defaults.rowText(row));
    for (int col : PreloadEmptiedColumns(e, layout.layout)) EmptyColumn(grid, col);

    auto& state = ReportStateOf(system);
    auto& loaded = LayoutOf(system, screen);
    loaded.rows = LayoutRowsText(grid);
    auto& generation = state.generations[loaded.rows];
    if (generation == 0) generation = ++state.lastGeneration;
    loaded.generation = generation;
    state.presses.erase(screen);
}

void ForgetLayout(System& system, const std::string& screen) {
    auto& state = ReportStateOf(system);
    auto& loaded = LayoutOf(system, screen);
    loaded.rows.clear();
    loaded.generation = ++state.lastGeneration;
    state.presses.erase(screen);
}

std::uint64_t LayoutGeneration(System& system, const std::string& screen) { return LayoutOf(system, screen).generation; }

bool LayoutEmptied(System& system, const std::string& screen) {
    const auto& loaded = LayoutOf(system, screen);
    return loaded.generation != 0 && loaded.rows.empty();
}

}  // namespace qurel::statements
