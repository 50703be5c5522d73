#include "statements/by_month/operations.h"

#include <optional>

#include "statements/engine/journal_sums.h"

namespace qurel::statements {

namespace {

// The screen that holds the edition's JournalGrid.
const char* JournalScreen(Edition edition) { return edition == Edition::NoTax ? "form2" : "Form25"; }

}  // namespace

void PressQuarterButton(System& system, const QuarterButton& button) {
    const auto& quarter = QuarterOf(button.edition, button.quarter);
    std::optional<tax::TaxRates> rates;
    if (button.edition == Edition::Tax)
        rates = tax::ReadTaxRates(system.data.file(files::standardRate), system.data.file(files::reducedRate));
    const auto& e = ReportEditionOf(button.edition);
    const JournalView journal(system.form(JournalScreen(button.edition)).grid(), button.edition);
    const ui::Grid* firstHalf =
        quarter.firstMonth == FirstMonthRule::FirstHalfCells ? &system.form(e.firstHalf).grid() : nullptr;
    const QuarterGrids grids{system.form(QuarterScreen(quarter)).grid(), firstHalf};
    ComputeQuarterLines(journal, quarter, grids, button.firstLine, button.lastLine, rates ? &*rates : nullptr);
}

PrintoutDescription MonthByMonthPrintout(Edition edition, int titleX) {
    PrintoutDescription printout{"月次推移損益計算書", titleX, {{0, 900, RightRule(4)}, {1, 1500, FirstRule(15)}}};
    const int first = ReportEditionOf(edition).firstMonthColumn;
    for (int m = 0; m < kMonthsPerHalf; ++m) printout.columns.push_back({first + m, 3700 + 1200 * m, RightRule(11)});
    return printout;
}

void AttachMonthByMonthOperations(System& system, Edition edition, Half half, ui::Form& form,
                                  const std::string& printButton, int printTitleX) {
    for (const auto& button : QuarterButtonTable()) {
        if (button.edition != edition || QuarterOf(edition, button.quarter).half != half) continue;
        form.button(button.button).onClick = [&system, &button] { PressQuarterButton(system, button); };
    }
    if (printButton.empty()) return;
    form.button(printButton).onClick = [&system, &form, printout = MonthByMonthPrintout(edition, printTitleX)] {
        PrintGrid(system.desktop, form.dialog(), form.grid(), printout);
    };
}

}  // namespace qurel::statements
