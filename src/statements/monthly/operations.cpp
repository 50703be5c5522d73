/*
 * Fills the monthly income statement and the month-end balance sheet for one row of the month
 * table, and titles their printouts. The two computations meet in ReportState: the income
 * statement's press leaves its income text and basis under the month's carrier key, and the
 * balance sheet's press takes that text up only while the basis still agrees. A month's income
 * statement therefore has to be computed before its balance sheet. The month each screen shows is
 * kept apart from the grid, and the print button reads it when clicked.
 */
#include "statements/monthly/operations.h"

#include <optional>
#include <string>
#include <utility>

#include "base/failure.h"
#include "statements/annual/operations.h"
#include "books/engine/balance_sheet.h"
#include "books/engine/income_statement.h"
#include "statements/monthly/forms.h"
#include "statements/monthly/monthly_state.h"
#include "statements/report_layouts.h"
#include "statements/statement_inputs.h"

namespace qurel::statements {

namespace {

ui::Label& LabelOf(System& system, const ScreenLabel& label) { return system.form(label.form).label(label.label); }

}  // namespace

// Inputs and basis are taken before the first write, so a failure while reading leaves the grid,
// the labels and the earlier carrier as they were.
void ComputeMonthlyIncomeStatement(System& system, books::Edition edition, const MonthlyMonth& month) {
    const auto& e = ReportEditionOf(edition);
    const auto inputs = ReadStatementInputs(system, edition);
    const Basis basis = BasisOf(system, inputs, e.monthlyIncomeStatement);
    auto& form = system.form(e.monthlyIncomeStatement);
    auto& shown = MonthlyFiguresOf(system, edition).incomeStatement;
    LabelOf(system, month.noteLabel).caption = month.note;
    auto& statement = form.grid().table();
    const auto target = books::StatementTargetOf(statement, edition);
    // Cleared before the first cell changes: if the computation fails, the month stays unset and a
    // printout of the half-written grid names no period.
    shown.reset();
    // On a stop the second callback replaces the month's entry with an empty text and a basis
    // marked as stopped, so the figure of an earlier press cannot be taken up.
    ComputeOrRecordStop(
        statement,
        [&] {
            statement.setText(1, target.amountColumn, {});
            books::ComputeIncomeStatement(*inputs.journal, target, books::DateBound{month.bound}, inputs.taxRates(), 1,
                                          books::kLastComputedLine, MonthlyStatementRecipe(edition));
        },
        [&] { ReportStateOf(system).carriers[CarrierKey(month)] = {{}, StoppedPartway()}; });
    shown = month.month;
    const std::string& income = statement.text(books::kIncomeBeforeDeductionLine, target.amountColumn);
    LabelOf(system, month.carrier).caption = income;
    // The balance sheet's computation reads this entry and not the label's caption; changing the
    // caption alone would have no effect there.
    ReportStateOf(system).carriers[CarrierKey(month)] = {income, basis};
    LabelOf(system, month.promptLabel).caption = month.prompt;
}

void ComputeMonthEndBalanceSheet(System& system, books::Edition edition, const MonthlyMonth& month) {
    const auto& e = ReportEditionOf(edition);
    auto& form = system.form(e.monthlyBalanceSheet);
    const std::string sheetButton = form.button(MonthEndBalanceSheetButton(month.month)).caption;
    const std::string incomeButton =
        system.form(e.monthlyIncomeStatement).button(MonthlyIncomeStatementButton(month.month)).caption;
    const auto& carriers = ReportStateOf(system).carriers;
    const auto carried = carriers.find(CarrierKey(month));
    if (carried == carriers.end())
        throw Notice("月次貸借対照表の「" + sheetButton + "」は計算できません: 月次損益計算書の「" + incomeButton +
                     "」が計算されていません。月次損益計算書の「" + incomeButton + "」を先に計算してください");
    const auto inputs = ReadStatementInputs(system, edition);
    // The present basis is built with the income statement's screen, not this one, because the
    // carried text was computed over that layout. An empty refusal means the figure may be used.
    const std::string refusal = FigureRefusal(carried->second.basis, BasisOf(system, inputs, e.monthlyIncomeStatement),
                                              "月次損益計算書の「" + incomeButton + "」");
    if (!refusal.empty())
        throw Notice("月次貸借対照表の「" + sheetButton + "」は計算できません: " + refusal + "。月次損益計算書の「" +
                     incomeButton + "」をもう一度押してください");
    auto& shown = MonthlyFiguresOf(system, edition).balanceSheet;
    // Reached only past both refusals, so a refused press leaves the sheet and its month as they
    // were.
    shown.reset();
    books::ComputeBalanceSheet(form.grid().table(),
                               books::BalanceSheetRecipeOf(edition, books::BalanceSheetKind::MonthEnd), *inputs.journal,
                               inputs.opening, inputs.wideOpening, carried->second.text, books::DateBound{month.bound},
                               inputs.taxRates());
    shown = month.month;
}

std::string MonthlyPrintoutTitle(const std::string& title, MonthlyScreen screen, std::optional<int> month) {
    if (!month) return title;
    const std::string end = std::to_string(*month) + "月";
    if (screen == MonthlyScreen::BalanceSheet) return title + "（" + end + "末）";
    // January stands alone, since a range would read 1月～1月; month 3 gives （1月～3月）.
    return title + (*month == 1 ? "（" + end + "）" : "（1月～" + end + "）");
}

namespace {

PrintoutDescription Retitled(PrintoutDescription description, std::string title, int titleX) {
    description.title = std::move(title);
    description.titleX = titleX;
    return description;
}

}  // namespace

// The annual printouts' columns under the monthly titles; the no-tax titles stand where the annual
// ones do.
const PrintoutDescription& MonthlyIncomeStatementPrintout(books::Edition edition) {
    // Both descriptions are built on the first call, whichever edition asks, and last for the rest
    // of the run; the print handler relies on that, as it keeps a reference.
    static const auto noTax = Retitled(AnnualIncomeStatementPrintout(books::Edition::NoTax), "月次損益計算書", 2200);
    static const auto tax = Retitled(AnnualIncomeStatementPrintout(books::Edition::Tax), "月次損益計算書", 3000);
    return edition == books::Edition::NoTax ? noTax : tax;
}

const PrintoutDescription& MonthEndBalanceSheetPrintout(books::Edition edition) {
    static const auto noTax = Retitled(AnnualBalanceSheetPrintout(books::Edition::NoTax), "月次貸借対照表", 4500);
    static const auto tax = Retitled(AnnualBalanceSheetPrintout(books::Edition::Tax), "月次貸借対照表", 5100);
    return edition == books::Edition::NoTax ? noTax : tax;
}

namespace {

// One screen's month buttons, one per row of the edition's month table, and its print button, whose
// title names the month of the figures shown.
void AttachMonthButtons(System& system, books::Edition edition, ui::Form& form, MonthlyScreen screen,
                        std::string (*button)(int), void (*compute)(System&, books::Edition, const MonthlyMonth&),
                        const std::string& printButton, const PrintoutDescription& printout) {
    // Each handler refers to its table row instead of copying it, so the rows must outlive the
    // buttons; the month tables are function statics for that reason.
    for (const auto& month : MonthlyMonths(edition))
        form.button(button(month.month)).onClick = [&system, edition, &month, compute] { compute(system, edition, month); };
    form.button(printButton).onClick = [&system, edition, &form, screen, &printout] {
        const auto& shown = MonthlyFiguresOf(system, edition);
        // A copy, because the description is shared by all presses and only this printout's title
        // gets the period.
        PrintoutDescription titled = printout;
        titled.title = MonthlyPrintoutTitle(
            printout.title, screen,
            screen == MonthlyScreen::BalanceSheet ? shown.balanceSheet : shown.incomeStatement);
        PrintGrid(system.desktop, form.grid(), titled);
    };
}

}  // namespace

void AttachMonthlyIncomeStatementOperations(System& system, books::Edition edition, ui::Form& form,
                                            const std::string& printButton) {
    // The button naming, the computation and the printout must belong to the same screen: both
    // screens' functions have the same signatures, so the compiler would accept a mix-up.
    AttachMonthButtons(system, edition, form, MonthlyScreen::IncomeStatement, MonthlyIncomeStatementButton,
                       ComputeMonthlyIncomeStatement, printButton, MonthlyIncomeStatementPrintout(edition));
}

void AttachMonthEndBalanceSheetOperations(System& system, books::Edition edition, ui::Form& form,
                                          const std::string& printButton) {
    AttachMonthButtons(system, edition, form, MonthlyScreen::BalanceSheet, MonthEndBalanceSheetButton,
                       ComputeMonthEndBalanceSheet, printButton, MonthEndBalanceSheetPrintout(edition));
}

}  // namespace qurel::statements
