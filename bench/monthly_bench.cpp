// December's monthly income statement and month-end balance sheet of the tax edition on a full journal
// (5999 entries), each pressed as its button presses it: the rates read from their files, the note,
// lines 1 to 43 and the hand-over; the carrier checked, every opening read, the 48 rows, the suspense
// accounts and the totals. Target: under 1 ms each. Each benchmark's label carries its figures.
#include <benchmark/benchmark.h>

#include <string>

#include "app/system.h"
#include "bench_journal.h"
#include "ui/headless.h"

namespace {

class BenchFolder : public qurel::bench::TempFolder {
public:
    BenchFolder() : TempFolder("qurel-monthly-bench") {
        write(qurel::files::standardRate, "10\r\n");
        write(qurel::files::reducedRate, "8\r\n");
    }
};

// The tax edition's monthly screens with their layouts' codes, the registry's openings of cash and
// 元入金, and the full journal.
struct MonthlySystem {
    BenchFolder folder;
    qurel::ui::HeadlessDesktop desktop;
    qurel::System system{desktop, qurel::DataFolder{folder.dir()}};
    MonthlySystem() {
        qurel::bench::FillBusyYear(system.form("Form25").grid(), qurel::Edition::Tax);
        auto& statement = system.form("Form32").grid();
        for (int line = 1; line <= 45; ++line) statement.setText(line, 0, std::to_string(690 + 10 * line));
        auto& sheet = system.form("Form33").grid();
        for (int row = 1; row <= 25; ++row) sheet.setText(row, 4, std::to_string(390 + 10 * row));
        auto& registry = system.form("Form23").grid();
        registry.setText(1, 3, "1,000,000");
        registry.setText(23, 7, "1,000,000");
    }
    void press(const char* form, const char* button) { system.form(form).button(button).onClick(); }
};

void BM_MonthlyIncomeStatementDecember(benchmark::State& state) {
    MonthlySystem s;
    for (auto _ : state) {
        s.press("Form32", "Command12");
        benchmark::DoNotOptimize(s.system.form("Form32").grid().rows());
    }
    const auto& grid = s.system.form("Form32").grid();
    state.SetLabel("line 1 " + grid.text(1, 3) + ", line 32 " + grid.text(32, 3) + ", line 43 " + grid.text(43, 3));
}

void BM_MonthEndBalanceSheetDecember(benchmark::State& state) {
    MonthlySystem s;
    s.press("Form32", "Command12");
    for (auto _ : state) {
        s.press("Form33", "Command13");
        benchmark::DoNotOptimize(s.system.form("Form33").grid().rows());
    }
    const auto& grid = s.system.form("Form33").grid();
    state.SetLabel("cash " + grid.text(1, 3) + ", 仮払消費税 " + grid.text(17, 3) + ", 仮受消費税 " + grid.text(7, 7) +
                   ", assets " + grid.text(25, 3) + ", liabilities and capital " + grid.text(25, 7));
}

BENCHMARK(BM_MonthlyIncomeStatementDecember)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthEndBalanceSheetDecember)->Unit(benchmark::kMillisecond);

}  // namespace
