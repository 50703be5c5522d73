#include "statements/by_month/operations.h"

#include <string>

#include "statements/statement_inputs.h"
#include "ui/error.h"

namespace qurel::statements {

namespace {

std::string ScreenOf(const QuarterButton& button) { return QuarterScreen(QuarterOf(button.edition, button.quarter)); }
std::string CaptionOf(System& system, const QuarterButton& button) {
    return system.form(ScreenOf(button)).button(button.button).caption;
}

// A press reads the cells of the earlier presses of its run as they stand: each of them must have
// been computed over the journal, the rates and the layout of its screen as they are now. Otherwise
// the press is refused, naming the first press to do again.
void CheckEarlierPresses(System& system, const QuarterButton& button, const StatementInputs& inputs) {
    auto& presses = system.reportState().presses;
    for (const QuarterButton* earlier : EarlierButtonsOfRun(button)) {
        const auto& screen = presses[ScreenOf(*earlier)];
        const auto press = screen.find(earlier->button);
        if (press == screen.end()) continue;  // not pressed since the load: its cells are empty
        const std::string change = BasisChange(press->second, BasisOf(system, inputs, ScreenOf(*earlier)));
        if (change.empty()) continue;
        const std::string first = CaptionOf(system, *earlier);
        throw ui::Failure("月次推移損益計算書の「" + CaptionOf(system, button) + "」は計算できません: 「" + first +
                          "」を計算した後で、" + change + "が変わりました。「" + first +
                          "」から順に押し直してください");
    }
}

}  // namespace

void PressQuarterButton(System& system, const QuarterButton& button) {
    const auto& quarter = QuarterOf(button.edition, button.quarter);
    // The second half's menu button empties both halves, codes included: a line without its code
    // would count nothing and show 0.
    if (LayoutEmptied(system, ScreenOf(button)))
        throw ui::Failure("月次推移損益計算書の「" + CaptionOf(system, button) +
                          "」は計算できません: 表が空にされています。試算表の月次推移損益計算書から開き直してください");
    const auto inputs = ReadStatementInputs(system, button.edition);
    CheckEarlierPresses(system, button, inputs);
    system.reportState().presses[ScreenOf(button)][button.button] = BasisOf(system, inputs, ScreenOf(button));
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
