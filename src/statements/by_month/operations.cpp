#include "statements/by_month/operations.h"

#include <string>

#include "base/failure.h"
#include "statements/by_month/forms.h"
#include "statements/statement_inputs.h"

namespace qurel::statements {

namespace {

std::string ScreenOf(const QuarterButton& button) { return QuarterScreen(QuarterOf(button.edition, button.quarter)); }
std::string CaptionOf(System& system, const QuarterButton& button) {
    return system.form(ScreenOf(button)).button(button.button).caption;
}

// A press reads the cells of the earlier presses of its run as they stand: each of them must have
// been computed, whole, over the journal and the rates as they are now and over the layout that the
// press's own screen holds (July reads the first half's cells by line, over the second half's codes).
// Otherwise the press is refused, naming the first press to do again.
void CheckEarlierPresses(System& system, const QuarterButton& button, const StatementInputs& inputs) {
    auto& presses = ReportStateOf(system).presses;
    const Basis now = BasisOf(system, inputs, ScreenOf(button));
    for (const QuarterButton* earlier : EarlierButtonsOfRun(button)) {
        const auto& screen = presses[ScreenOf(*earlier)];
        const auto press = screen.find(earlier->button);
        if (press == screen.end()) continue;  // not pressed since the load: its cells are empty
        const std::string first = CaptionOf(system, *earlier);
        const std::string refusal = FigureRefusal(press->second, now, "「" + first + "」");
        if (refusal.empty()) continue;
        throw Notice("月次推移損益計算書の「" + CaptionOf(system, button) + "」は計算できません: " + refusal +
                     "。「" + first + "」から順に押し直してください");
    }
}

// The quarter button that writes a month cell of a half-year screen's grid; none for a cell no
// button writes.
const QuarterButton* WriterOf(System& system, books::Edition edition, const CellTable& grid, int line, int column) {
    const auto& e = ReportEditionOf(edition);
    const CellTable& first = system.form(e.firstHalf).grid().table();
    const CellTable& second = system.form(e.secondHalf).grid().table();
    if (&grid != &first && &grid != &second) return nullptr;
    const int offset = column - e.firstMonthColumn;
    if (offset < 0 || offset >= kMonthsPerHalf) return nullptr;
    const int month = (&grid == &first ? 1 : 1 + kMonthsPerHalf) + offset;
    const int quarter = (month - 1) / kMonthsPerQuarter + 1;
    for (const auto& button : QuarterButtonTable())
        if (button.edition == edition && button.quarter == quarter && button.firstLine <= line && line <= button.lastLine)
            return &button;
    return nullptr;
}

// "月次推移損益計算書（１月～６月）": a half-year screen as the user tells it from the other, by the
// headers of its first and last month columns.
std::string ScreenOfQuarter(const Quarter& quarter) {
    const int first = quarter.half == Half::First ? 1 : 1 + kMonthsPerHalf;
    return "月次推移損益計算書（" + MonthByMonthHeader(first) + "～" + MonthByMonthHeader(first + kMonthsPerHalf - 1) +
           "）";
}

}  // namespace

std::string MonthByMonthTitle(Half half) {
    return half == Half::First ? "月次推移損益計算書（1月～6月）" : "月次推移損益計算書（7月～12月）";
}

const CellTable& FirstHalfMonthCells(System& system, books::Edition edition) {
    return system.form(ReportEditionOf(edition).firstHalf).grid().table();
}

void PressQuarterButton(System& system, const QuarterButton& button) {
    const auto& quarter = QuarterOf(button.edition, button.quarter);
    // The second half's menu button empties both halves, codes included: a line without its code
    // would count nothing and show 0.
    if (LayoutEmptied(system, ScreenOf(button)))
        throw Notice("月次推移損益計算書の「" + CaptionOf(system, button) +
                     "」は計算できません: 表が空にされています。試算表の月次推移損益計算書から開き直してください");
    const auto inputs = ReadStatementInputs(system, button.edition);
    CheckEarlierPresses(system, button, inputs);
    const CellTable* firstHalf =
        quarter.firstMonth == FirstMonthRule::FirstHalfCells ? &FirstHalfMonthCells(system, button.edition) : nullptr;
    const QuarterGrids grids{system.form(QuarterScreen(quarter)).grid().table(), firstHalf};
    try {
        const auto compute = [&] {
            ComputeQuarterLines(*inputs.journal, quarter, grids, button.firstLine, button.lastLine, inputs.taxRates());
        };
        ComputeOrRecordStop(grids.screen, compute, [&] {
            ReportStateOf(system).presses[ScreenOf(button)][button.button] = StoppedPartway();
        });
    } catch (const books::CellNotANumber& failure) {
        // A cell an earlier button writes, still empty: the button was pressed too early. The user
        // is told which button to press first; what was written stays.
        const QuarterButton* writer =
            failure.text.empty() ? WriterOf(system, button.edition, *failure.report, failure.line, failure.column) : nullptr;
        if (!writer || writer == &button) throw;
        const auto& writerQuarter = QuarterOf(writer->edition, writer->quarter);
        const CellTable& grid = *failure.report;
        const std::string& caption = grid.text(failure.line, 1);
        throw Notice("損益計算書の " + std::to_string(failure.line) + " 行目（" +
                     (caption.empty() ? grid.text(failure.line, books::kStatementCodeColumn) : caption) + "）の" +
                     grid.text(0, failure.column) + "が空です。先に" + ScreenOfQuarter(writerQuarter) + "の「" +
                     system.form(QuarterScreen(writerQuarter)).button(writer->button).caption +
                     "」を押してください");
    }
    // Recorded once every line is written; a press that stops partway is recorded as such.
    ReportStateOf(system).presses[ScreenOf(button)][button.button] = BasisOf(system, inputs, ScreenOf(button));
}

void AttachQuarterButtons(System& system, books::Edition edition, Half half, ui::Form& form) {
    for (const auto& button : QuarterButtonTable()) {
        if (button.edition != edition || QuarterOf(edition, button.quarter).half != half) continue;
        form.button(button.button).onClick = [&system, &button] { PressQuarterButton(system, button); };
    }
}

}  // namespace qurel::statements
