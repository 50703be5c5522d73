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

void AttachQuarterButtons(System& system, Edition edition, Half half, ui::Form& form) {
    for (const auto& button : QuarterButtonTable()) {
        if (button.edition != edition || QuarterOf(edition, button.quarter).half != half) continue;
        form.button(button.button).onClick = [&system, &button] { PressQuarterButton(system, button); };
    }
}

}  // namespace qurel::statements
