#include "statements/by_month/operations.h"

#include "statements/statement_inputs.h"

namespace qurel::statements {

void PressQuarterButton(System& system, const QuarterButton& button) {
    const auto& quarter = QuarterOf(button.edition, button.quarter);
    const auto inputs = ReadStatementInputs(system, button.edition);
    const auto& e = ReportEditionOf(button.edition);
    const ui::Grid* firstHalf =
        quarter.firstMonth == FirstMonthRule::FirstHalfCells ? &system.form(e.firstHalf).grid() : nullptr;
    const QuarterGrids grids{system.form(QuarterScreen(quarter)).grid(), firstHalf};
    ComputeQuarterLines(inputs.journal, quarter, grids, button.firstLine, button.lastLine, inputs.taxRates());
}

void AttachQuarterButtons(System& system, Edition edition, Half half, ui::Form& form) {
    for (const auto& button : QuarterButtonTable()) {
        if (button.edition != edition || QuarterOf(edition, button.quarter).half != half) continue;
        form.button(button.button).onClick = [&system, &button] { PressQuarterButton(system, button); };
    }
}

}  // namespace qurel::statements
