/*
 * Connects the compute, deduction and print controls of the yearly statements to the shared
 * statement engine. A compute press reads its inputs, then fills its screen's grid; on the income
 * statement it also leaves a record of what the figures were computed from. The balance sheet
 * checks that record against its own freshly read inputs before it takes the profit, as cell text,
 * out of the income statement's grid. The income statement is therefore computed first, and again
 * whenever its basis changes.
 */
#include "statements/annual/operations.h"

#include "base/failure.h"
#include "books/engine/balance_sheet.h"
#include "books/engine/deduction.h"
#include "books/engine/income_statement.h"
#include "statements/report_layouts.h"
#include "statements/statement_inputs.h"

namespace qurel::statements {

namespace {
// The compute button of the annual income statement, whose line 43 the balance sheet takes up.
constexpr const char* kIncomeStatementCompute = "Command1";
}  // namespace

void ComputeAnnualIncomeStatement(System& system, books::Edition edition) {
    const auto& e = ReportEditionOf(edition);
    // Read before the screen is looked up, so a failure here leaves the cells and the earlier
    // press record untouched.
    const auto inputs = ReadStatementInputs(system, edition);
    auto& form = system.form(e.annualIncomeStatement);
    auto& statement = form.grid().table();
    auto& press = ReportStateOf(system).presses[e.annualIncomeStatement];
    ComputeOrRecordStop(
        statement,
        [&] {
            const auto target = books::StatementTargetOf(statement, edition);
            books::ComputeIncomeStatement(*inputs.journal, target, std::nullopt, inputs.taxRates());
            const auto& list = form.list("List1");
            if (list.selected >= 0)
                books::ApplyDeduction(statement, target.amountColumn, list.text(),
                                      form.button(kIncomeStatementCompute).caption);
            else
                books::ClearDeduction(statement, target.amountColumn);
        },
        [&] { press[kIncomeStatementCompute] = StoppedPartway(); });
    // Recorded once every line is written; a press that stops partway is recorded as such.
    press[kIncomeStatementCompute] = BasisOf(system, inputs, e.annualIncomeStatement);
}

void ChooseAnnualDeduction(System& system, books::Edition edition) {
    auto& form = system.form(ReportEditionOf(edition).annualIncomeStatement);
    books::ApplyDeduction(form.grid().table(), books::StatementAmountColumn(edition), form.list("List1").text(),
                          form.button(kIncomeStatementCompute).caption);
}

// The reference points at the grid's own cell, so a caller that needs the text beyond the next
// change to that grid must copy it.
const std::string& AnnualProfitCarried(System& system, books::Edition edition) {
    return system.form(ReportEditionOf(edition).annualIncomeStatement)
        .grid()
        .text(books::kIncomeBeforeDeductionLine, books::StatementAmountColumn(edition));
}

void ComputeAnnualBalanceSheet(System& system, books::Edition edition) {
    const auto& e = ReportEditionOf(edition);
    const auto inputs = ReadStatementInputs(system, edition);
    auto& presses = ReportStateOf(system).presses[e.annualIncomeStatement];
    if (auto income = presses.find(kIncomeStatementCompute); income != presses.end()) {
        const std::string refusal =
            FigureRefusal(income->second, BasisOf(system, inputs, e.annualIncomeStatement), "年次損益計算書");
        const std::string& compute = system.form(e.annualIncomeStatement).button(kIncomeStatementCompute).caption;
        if (!refusal.empty())
            throw Notice("年次貸借対照表の「" + system.form(e.annualBalanceSheet).button("Command1").caption +
                         "」は計算できません: " + refusal + "。年次損益計算書の金額表示の「" + compute +
                         "」をもう一度押してください");
    }
    auto& sheet = system.form(e.annualBalanceSheet).grid().table();
    // A copy of the displayed text, taken only after the check above has passed.
    const std::string carry = AnnualProfitCarried(system, edition);
    books::ComputeBalanceSheet(sheet, books::BalanceSheetRecipeOf(edition, books::BalanceSheetKind::Annual),
                               *inputs.journal, inputs.opening, inputs.wideOpening, carry, std::nullopt,
                               inputs.taxRates());
}

namespace {

// The printouts print the edition's code, name and figure columns (the tax edition's hidden class
// columns are not printed), at the same places in both editions.
PrintoutDescription IncomeStatementPrintout(books::Edition edition) {
    // The amount column is asked for by edition because the tax grid has a hidden column between
    // name and amount; code and name sit side by side in both.
    return {"年次損益計算書",
            2200,
            {{books::kStatementCodeColumn, 900, RightRule(5)},
             {books::kStatementCodeColumn + 1, 1900, FirstRule(15)},
             {books::StatementAmountColumn(edition), 5900, RightRule(11)}}};
}

// Index 0 is the left half of the sheet and 1 the right. Both share one printed line, the left
// amount placed at 3600 and the right code at 5100, so names get 9 characters here against 15 on
// the income statement.
PrintoutDescription BalanceSheetPrintout(books::Edition edition) {
    const auto& c = books::BalanceSheetColumnsOf(edition);
    return {"年次貸借対照表",
            4500,
            {{c.code[0], 900, RightRule(5)},
             {c.name[0], 1900, FirstRule(9)},
             {c.balance[0], 3600, RightRule(11)},
             {c.code[1], 5100, RightRule(5)},
             {c.name[1], 6100, FirstRule(9)},
             {c.balance[1], 7800, RightRule(11)}}};
}

}  // namespace

// Each description is built on the first call and kept for the program's life, so the returned
// reference stays valid.
const PrintoutDescription& AnnualIncomeStatementPrintout(books::Edition edition) {
    static const PrintoutDescription noTax = IncomeStatementPrintout(books::Edition::NoTax);
    static const PrintoutDescription tax = IncomeStatementPrintout(books::Edition::Tax);
    return edition == books::Edition::NoTax ? noTax : tax;
}

const PrintoutDescription& AnnualBalanceSheetPrintout(books::Edition edition) {
    static const PrintoutDescription noTax = BalanceSheetPrintout(books::Edition::NoTax);
    static const PrintoutDescription tax = BalanceSheetPrintout(books::Edition::Tax);
    return edition == books::Edition::NoTax ? noTax : tax;
}

// The form must already hold these controls when this runs. The print handler keeps a reference to
// the form itself, while the other two find the screen by edition at each press.
void AttachAnnualIncomeStatementOperations(System& system, books::Edition edition, ui::Form& form) {
    form.button("Command1").onClick = [&system, edition] { ComputeAnnualIncomeStatement(system, edition); };
    form.list("List1").onClick = [&system, edition] { ChooseAnnualDeduction(system, edition); };
    form.button("Command3").onClick = [&system, &form, edition] {
        PrintGrid(system.desktop, form.grid(), AnnualIncomeStatementPrintout(edition));
    };
}

void AttachAnnualBalanceSheetOperations(System& system, books::Edition edition, ui::Form& form) {
    form.button("Command1").onClick = [&system, edition] { ComputeAnnualBalanceSheet(system, edition); };
    form.button("Command3").onClick = [&system, &form, edition] {
        PrintGrid(system.desktop, form.grid(), AnnualBalanceSheetPrintout(edition));
    };
}

}  // namespace qurel::statements
