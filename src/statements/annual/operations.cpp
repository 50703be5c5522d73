#include "statements/annual/operations.h"

#include "statements/engine/balance_sheet.h"
#include "statements/engine/deduction.h"
#include "statements/engine/income_statement.h"
#include "statements/statement_inputs.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

void ComputeAnnualIncomeStatement(System& system, Edition edition) {
    const auto& e = ReportEditionOf(edition);
    const auto inputs = ReadStatementInputs(system, edition);
    auto& form = system.form(e.annualIncomeStatement);
    auto& grid = form.grid();
    const auto target = StatementTargetOf(grid, edition);
    ComputeIncomeStatement(inputs.journal, target, std::nullopt, inputs.taxRates());
    const auto& list = form.list("List1");
    if (list.selected >= 0)
        ApplyDeduction(grid, target.amountColumn, list.text());
    else
        ClearDeduction(grid, target.amountColumn);
}

void ChooseAnnualDeduction(System& system, Edition edition) {
    auto& form = system.form(ReportEditionOf(edition).annualIncomeStatement);
    ApplyDeduction(form.grid(), StatementAmountColumn(edition), form.list("List1").text());
}

void ComputeAnnualBalanceSheet(System& system, Edition edition) {
    const auto& e = ReportEditionOf(edition);
    const auto inputs = ReadStatementInputs(system, edition);
    auto& sheet = system.form(e.annualBalanceSheet).grid();
    const std::string carry =
        system.form(e.annualIncomeStatement).grid().text(kIncomeBeforeDeductionLine, StatementAmountColumn(edition));
    ComputeBalanceSheet(sheet, BalanceSheetRecipeOf(edition, BalanceSheetKind::Annual), inputs.journal,
                        inputs.opening, inputs.openingNumber, carry, std::nullopt, inputs.taxRates());
}

const PrintoutDescription& AnnualIncomeStatementPrintout(Edition edition) {
    static const PrintoutDescription noTax{
        "年次損益計算書", 2200, {{0, 900, RightRule(5)}, {1, 1900, FirstRule(15)}, {2, 5900, RightRule(11)}}};
    // The hidden class column 2 is not printed.
    static const PrintoutDescription tax{
        "年次損益計算書", 2200, {{0, 900, RightRule(5)}, {1, 1900, FirstRule(15)}, {3, 5900, RightRule(11)}}};
    return edition == Edition::NoTax ? noTax : tax;
}

const PrintoutDescription& AnnualBalanceSheetPrintout(Edition edition) {
    static const PrintoutDescription noTax{"年次貸借対照表",
                                           4500,
                                           {{0, 900, RightRule(5)},
                                            {1, 1900, FirstRule(9)},
                                            {2, 3600, RightRule(11)},
                                            {3, 5100, RightRule(5)},
                                            {4, 6100, FirstRule(9)},
                                            {5, 7800, RightRule(11)}}};
    // The hidden class columns 2 and 6 are not printed.
    static const PrintoutDescription tax{"年次貸借対照表",
                                         4500,
                                         {{0, 900, RightRule(5)},
                                          {1, 1900, FirstRule(9)},
                                          {3, 3600, RightRule(11)},
                                          {4, 5100, RightRule(5)},
                                          {5, 6100, FirstRule(9)},
                                          {7, 7800, RightRule(11)}}};
    return edition == Edition::NoTax ? noTax : tax;
}

void AttachAnnualIncomeStatementOperations(System& system, Edition edition, ui::Form& form) {
    form.button("Command1").onClick = [&system, edition] { ComputeAnnualIncomeStatement(system, edition); };
    form.list("List1").onClick = [&system, edition] { ChooseAnnualDeduction(system, edition); };
    form.button("Command3").onClick = [&system, &form, edition] {
        PrintGrid(system.desktop, form.dialog(), form.grid(), AnnualIncomeStatementPrintout(edition));
    };
}

void AttachAnnualBalanceSheetOperations(System& system, Edition edition, ui::Form& form) {
    form.button("Command1").onClick = [&system, edition] { ComputeAnnualBalanceSheet(system, edition); };
    form.button("Command3").onClick = [&system, &form, edition] {
        PrintGrid(system.desktop, form.dialog(), form.grid(), AnnualBalanceSheetPrintout(edition));
    };
}

}  // namespace qurel::statements
