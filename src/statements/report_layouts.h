#pragma once
// What the report screens of both editions share: the edition table (screens, the columns that hold
// figures), the layout preload that puts a registry file into a report grid, and the small set-up
// steps that several report screens have in common.
//
// A layout is the chart of accounts that the edition's registry file gives, by the registry's own
// rule (books::RegistryFileChart): the born chart with the file over it, so a short line, the rows
// beyond a short file's end and every row of a missing file show as the registry screen shows them.
// The load reads the file, not the registry table (accounts::RegistryTableOf), so a registry change
// reaches the statements' codes and names once it is saved; the openings that the balance sheets
// read are the table's, as registered. A report screen holds the layout it was loaded with until its
// next load, and its figures go by that layout (its generation, ReportState), not by the registries'
// version (books/books_version.h).
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cell_table.h"
#include "books/chart_geometry.h"
#include "books/edition.h"
#include "screens/form_names.h"
#include "screens/screen_parts.h"
#include "books/engine/balance_sheet.h"
#include "books/engine/income_statement.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/grid_columns.h"

namespace qurel {
class System;
}

namespace qurel::statements {

// The three kinds of layout a report grid takes.
enum class Layout {
    IncomeStatement,  // annual and monthly income statements: code, caption (tax class), amount
    BalanceSheet,     // annual and monthly balance sheets: both sides of each balance-sheet row
    MonthByMonth,     // the month-by-month screens: code, caption (tax class), six month columns
};

enum class Half { First, Second };  // January to June, July to December

using books::chart::kBalanceSheetRows;
using books::chart::kIncomeStatementLines;
inline constexpr int kMonthsPerHalf = 6;

// The report screens of one edition: the one table of the statement families' screens that
// the screen builders, the layout loads and the operations all read.
struct ReportEdition {
    books::Edition edition;
    std::string mainMenu;        // Form13, Form19
    std::string annualIncomeStatement, annualBalanceSheet;    // Form10 / Form11, Form30 / Form31
    std::string monthlyIncomeStatement, monthlyBalanceSheet;  // Form5 / Form12, Form32 / Form33
    std::string firstHalf, secondHalf;                        // Form8 / Form17, Form34 / Form35
    // The engine's geometry: the balance sheets' balance columns, asset side first, and the
    // month-by-month screens' January (July) column, where the income statements' amount stands.
    std::array<int, 2> balanceColumns;
    int firstMonthColumn;
    // The balance-sheet grids of the edition, annual and monthly alike.
    std::vector<ui::GridColumn> balanceSheetColumns;
};

inline const ReportEdition& ReportEditionOf(books::Edition edition) {
    static const ReportEdition noTax{
        .edition = books::Edition::NoTax,
        .mainMenu = kNoTaxMenu.name,
        .annualIncomeStatement = kNoTaxAnnualIncomeStatement.name,
        .annualBalanceSheet = kNoTaxAnnualBalanceSheet.name,
        .monthlyIncomeStatement = kNoTaxMonthlyIncomeStatement.name,
        .monthlyBalanceSheet = kNoTaxMonthEndBalanceSheet.name,
        .firstHalf = kNoTaxFirstHalf.name,
        .secondHalf = kNoTaxSecondHalf.name,
        .balanceColumns = books::BalanceSheetColumnsOf(books::Edition::NoTax).balance,
        .firstMonthColumn = books::StatementAmountColumn(books::Edition::NoTax),
        .balanceSheetColumns = {{"コード", 600}, {"勘定科目", 1500}, {"残高", 1500, {}, true},
                                {"コード", 600}, {"勘定科目", 3000}, {"残高", 1500, {}, true}},
    };
    static const ReportEdition tax{
        .edition = books::Edition::Tax,
        .mainMenu = kTaxMenu.name,
        .annualIncomeStatement = kTaxAnnualIncomeStatement.name,
        .annualBalanceSheet = kTaxAnnualBalanceSheet.name,
        .monthlyIncomeStatement = kTaxMonthlyIncomeStatement.name,
        .monthlyBalanceSheet = kTaxMonthEndBalanceSheet.name,
        .firstHalf = kTaxFirstHalf.name,
        .secondHalf = kTaxSecondHalf.name,
        .balanceColumns = books::BalanceSheetColumnsOf(books::Edition::Tax).balance,
        .firstMonthColumn = books::StatementAmountColumn(books::Edition::Tax),
        .balanceSheetColumns = {{"コード", 700}, {"勘定科目", 2000}, {"", 0}, {"残高", 1500, {}, true},
                                {"コード", 700}, {"勘定科目", 3000}, {"", 0}, {"残高", 1500, {}, true}},
    };
    return edition == books::Edition::NoTax ? noTax : tax;
}

// The columns that a layout load empties after the chart has been pasted: the amount column of an
// income statement (a registry line's last cell lands there: empty as the registry saves it, but a
// file edited by hand may hold a stray amount in it);
// the two balance columns of a balance sheet, which would otherwise show the registry's opening
// balances; and every month column of a month-by-month screen, which would otherwise keep figures
// computed from an earlier journal.
inline std::vector<int> PreloadEmptiedColumns(const ReportEdition& e, Layout layout) {
    switch (layout) {
        case Layout::IncomeStatement: return {e.firstMonthColumn};
        case Layout::BalanceSheet: return {e.balanceColumns.begin(), e.balanceColumns.end()};
        case Layout::MonthByMonth: {
            std::vector<int> months;
            for (int m = 0; m < kMonthsPerHalf; ++m) months.push_back(e.firstMonthColumn + m);
            return months;
        }
    }
    return {};
}

// Empties the column in rows 1 to the last row (the totals row of a balance sheet included).
inline void EmptyColumn(ui::Grid& grid, int col) {
    const int rows = grid.rows();
    for (int row = 1; row < rows; ++row) grid.setText(row, col, {});
}

// An edition's layout of one kind, read from its registry file and checked, ready to be put into a
// report grid: the chart the registry's rule gives from the file (header row included).
struct LayoutFile {
    books::Edition edition;
    Layout layout;
    CellTable chart;
};

// Reads the layout file (the balance-sheet registry file for a balance sheet, else the
// income-statement registry file: the registry's own, books::RegistryBook::file) and gives the chart
// it holds (books::RegistryFileChart). The read records nothing: it is no read of a file the books
// rewrite. A missing file reads as a file of no lines: the registry screen shows the default chart
// then, and so will the report. A file that is refused (not code page 932, a folder under its name,
// one that does not fit the registry's table) fails with a Failure naming it. Every statement button
// reads all its files first, so that a refused one stops it before it shows or changes any screen.
LayoutFile ReadLayout(System& system, books::Edition edition, Layout layout);

// Puts a layout read by ReadLayout into the report screen's grid: the chart's rows pasted into the
// grid's rows, each from column 0 on; then the columns of the layout kind emptied, lower column first.
// The screen's layout and its generation are recorded (ReportState), and the presses whose cells the
// grid held are forgotten. It cannot fail.
void PutLayout(System& system, const LayoutFile& layout, const std::string& screen);

// The report screen's grid has been emptied whole (the second half's menu button): it holds no
// layout, and no press on it leaves figures behind.
void ForgetLayout(System& system, const std::string& screen);

// The generation of the layout that the screen's grid holds (ReportState).
std::uint64_t LayoutGeneration(System& system, const std::string& screen);
// Whether the screen's grid was emptied whole since its last load (ForgetLayout): it holds no codes
// to compute on.
bool LayoutEmptied(System& system, const std::string& screen);

// The set-up of every balance-sheet screen: the header row, the asset codes 100 to 340 (90 + 10 x row)
// in column 0 of rows 1 to 25, then the widths. The right-hand codes come only with the layout.
inline void SetUpBalanceSheetGrid(ui::Grid& grid, const std::vector<ui::GridColumn>& columns) {
    ui::WriteHeaders(grid, columns);
    for (int row = 1; row <= kBalanceSheetRows; ++row)
        grid.setText(row, 0, std::to_string(books::chart::AssetCodeOfRow(row)));
    ui::WriteWidths(grid, columns);
}

// A report screen's title: a heading, centred.
inline ui::Label& ReportTitle(ui::Form& form, const std::string& name, std::string caption) {
    auto& label = Heading(form, name, std::move(caption));
    label.align = ui::Align::Center;
    return label;
}

// A month number in full-width digits ("１", "１２").
inline std::string FullWidthNumber(int n) {
    std::string out;
    for (char digit : std::to_string(n)) {
        out += "\xEF\xBC";  // U+FF10 + d is EF BC 90 + d in UTF-8
        out.push_back(static_cast<char>(0x90 + (digit - '0')));
    }
    return out;
}

// The maker's lines that several report screens carry below the grid, each in a row of its own.
inline void ReportMakerLines(ui::Form& form, const std::optional<MakerLabels>& labels) {
    if (labels) MakerLines(form, *labels, MakerLayout::RowEach);
}

}  // namespace qurel::statements
