// The nine quarter buttons of the tax edition's month-by-month screens, each pressed on a full journal
// of 5999 entries (both rate files read, every line's month cells written).
// Target: under 2 ms each. Each benchmark's label carries the three months of the last line it wrote.
#include <benchmark/benchmark.h>

#include <string>

#include "app/system.h"
#include "base/cell_table.h"
#include "bench_journal.h"
#include "books/cp932.h"
#include "books/table_file.h"
#include "ui/headless.h"
#include "screens/form_names.h"

namespace {

struct Button {
    const char* form;
    const char* name;
    int firstMonthColumn;  // the quarter's first month column
    int lastLine;          // the last line it writes, shown in the label
};

constexpr Button kButtons[] = {{qurel::kTaxFirstHalf.name, "Command1", 3, 22}, {qurel::kTaxFirstHalf.name, "Command2", 3, 43},
                               {qurel::kTaxFirstHalf.name, "Command3", 6, 20}, {qurel::kTaxFirstHalf.name, "Command4", 6, 43},
                               {qurel::kTaxSecondHalf.name, "Command1", 3, 20}, {qurel::kTaxSecondHalf.name, "Command2", 3, 43},
                               {qurel::kTaxSecondHalf.name, "Command3", 6, 18}, {qurel::kTaxSecondHalf.name, "Command4", 6, 37},
                               {qurel::kTaxSecondHalf.name, "Command7", 6, 43}};

// A data folder with the layout, the rates 10 and 8 and the busy year of the benchmarks.
class BenchFolder : public qurel::bench::TempFolder {
public:
    BenchFolder() : TempFolder("qurel-by-month-tax-bench") {
        std::string layout;
        for (int line = 1; line <= 45; ++line) layout += std::to_string(690 + 10 * line) + "\t科目\t課税\t\r\n";
        write("data03sa2.txt", qurel::books::ToCp932(layout).value());
        write("data03zei.txt", "10\r\n");
        write("data03zei2.txt", "8\r\n");

        qurel::CellTable journal(qurel::bench::kJournalRows, 10);
        qurel::bench::FillBusyYear(journal, qurel::books::Edition::Tax);
        qurel::books::SaveTableToFile(file("data03ca2.txt"), journal);
    }
};

void PressQuarterButton(benchmark::State& state, const Button& button) {
    BenchFolder folder;
    qurel::ui::HeadlessDesktop desktop;
    qurel::Program system(desktop, qurel::books::DataFolder{folder.dir()});
    system.form(qurel::kEditionChoice.name).button("Command2").click();
    system.form(qurel::kTaxMenu.name).button("Command6").click();
    system.form(qurel::kTaxStatementsMenu.name).button("Command3").click();
    // Every earlier button once, so that each reads the cells it builds on.
    for (const auto& b : kButtons) {
        if (std::string(b.form) == qurel::kTaxSecondHalf.name && !system.form(qurel::kTaxSecondHalf.name).visible())
            system.form(qurel::kTaxFirstHalf.name).button("Command5").click();
        system.form(b.form).button(b.name).click();
    }
    if (!desktop.messages.empty()) {
        state.SkipWithError(desktop.messages.front().text.c_str());
        return;
    }
    auto& form = system.form(button.form);
    for (auto _ : state) form.button(button.name).click();
    if (!desktop.messages.empty()) {
        state.SkipWithError(desktop.messages.front().text.c_str());
        return;
    }
    const auto& grid = form.grid();
    const int line = button.lastLine, col = button.firstMonthColumn;
    state.SetLabel("line " + std::to_string(line) + ": " + grid.text(line, col) + " / " + grid.text(line, col + 1) +
                   " / " + grid.text(line, col + 2));
}

}  // namespace

BENCHMARK_CAPTURE(PressQuarterButton, Form34_Command1_JanToMar_1to22, kButtons[0])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form34_Command2_JanToMar_23to43, kButtons[1])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form34_Command3_AprToJun_1to20, kButtons[2])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form34_Command4_AprToJun_21to43, kButtons[3])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form35_Command1_JulToSep_1to20, kButtons[4])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form35_Command2_JulToSep_21to43, kButtons[5])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form35_Command3_OctToDec_1to18, kButtons[6])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form35_Command4_OctToDec_19to37, kButtons[7])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressQuarterButton, Form35_Command7_OctToDec_38to43, kButtons[8])->Unit(benchmark::kMillisecond);
