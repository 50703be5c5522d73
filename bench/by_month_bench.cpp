// Every quarter button of the no-tax month-by-month statement on a full journal (5999 entries spread
// over the year): each press computes its 24 or 19 lines for three months.
// Target: under 2 ms each. Each benchmark's label carries the figures its press wrote.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "accounts/account_chart.h"
#include "base/cell_table.h"
#include "bench_journal.h"
#include "books/numbers.h"
#include "statements/by_month/quarters.h"
#include "books/engine/income_statement.h"

namespace {

using qurel::books::Edition;
namespace st = qurel::statements;

constexpr int kJournalRows = 6000;  // the header row and 5999 entries

// A busy year: sales and purchases most often, every other entry between two chart accounts, on
// every day of the year.
qurel::CellTable FullYear() {
    qurel::CellTable grid(kJournalRows, 8);
    std::vector<std::string> codes;
    for (const auto& account : qurel::accounts::kAccountChart) codes.push_back(std::to_string(account.code));
    qurel::bench::Random random(4711);
    for (int row = 1; row < kJournalRows; ++row) {
        qurel::bench::Entry entry;
        switch (row % 4) {
            case 0: entry.debitCode = "100", entry.creditCode = "700"; break;
            case 1: entry.debitCode = "720", entry.creditCode = "410"; break;
            default:
                entry.debitCode = codes[random.next() % codes.size()];
                entry.creditCode = codes[random.next() % codes.size()];
        }
        entry.date = std::to_string(101 + static_cast<int>(random.next() % 12) * 100 + static_cast<int>(random.next() % 31));
        entry.amount = qurel::books::AmountText(100 + static_cast<int>(random.next() % 300000));
        qurel::bench::PutEntry(grid, Edition::NoTax, row, entry);
    }
    return grid;
}

qurel::CellTable HalfYear() {
    qurel::CellTable grid(qurel::books::kStatementLineCount + 1, 8);
    for (int line = 1; line <= qurel::books::kStatementLineCount; ++line)
        grid.setText(line, 0, std::to_string(690 + 10 * line));
    return grid;
}

struct Screens {
    qurel::CellTable firstHalf = HalfYear(), secondHalf = HalfYear();
    st::QuarterGrids grids(const st::Quarter& q) {
        return {q.half == st::Half::First ? firstHalf : secondHalf, &firstHalf};
    }
};

void BM_QuarterButton(benchmark::State& state) {
    const auto& buttons = st::QuarterButtonTable();
    const auto& button = buttons.at(static_cast<std::size_t>(state.range(0)));
    const auto& quarter = st::QuarterOf(button.edition, button.quarter);
    const auto journalGrid = FullYear();
    const qurel::books::JournalView journal(journalGrid, Edition::NoTax);
    Screens screens;
    // Every earlier button first, so that the cells the press reads hold figures.
    // The presses read the one index of the journal's version, as the books hold it for them.
    const qurel::books::JournalIndex index(journal);
    for (const auto& earlier : buttons) {
        if (&earlier == &button) break;
        if (earlier.edition != Edition::NoTax) continue;
        st::ComputeQuarterLines(index, st::QuarterOf(earlier.edition, earlier.quarter),
                                screens.grids(st::QuarterOf(earlier.edition, earlier.quarter)), earlier.firstLine,
                                earlier.lastLine, nullptr);
    }
    const auto grids = screens.grids(quarter);
    for (auto _ : state) {
        st::ComputeQuarterLines(index, quarter, grids, button.firstLine, button.lastLine, nullptr);
        benchmark::DoNotOptimize(grids.screen);
    }
    const std::vector<int> shown = button.firstLine == 1 ? std::vector<int>{1, 7, 24} : std::vector<int>{32, 33, 43};
    std::string label = "Q" + std::to_string(button.quarter) + " " + button.button;
    for (int line : shown) {
        label += ", line " + std::to_string(line);
        for (int month : quarter.months) label += " " + grids.screen.text(line, st::MonthGridColumn(Edition::NoTax, month));
    }
    state.SetLabel(label);
}

BENCHMARK(BM_QuarterButton)->ArgName("button")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
