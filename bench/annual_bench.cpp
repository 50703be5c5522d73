// Both annual statements of a full journal (5999 entries) in each edition: the income statement's 35
// summed lines and the balance sheet's 48 rows (and the suspense accounts in the tax edition), as a user
// presses them one after the other over a journal just posted to: the income statement as the first press
// over that version of the journal, which takes the one pass that makes its index (books::Books::journalIndex),
// then the balance sheet over the same index, as the books hold it for every later press.
// Target: under 1 ms each. Each benchmark's label carries the figures it computed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/cell_table.h"
#include "bench_journal.h"
#include "books/numbers.h"
#include "books/engine/balance_sheet.h"
#include "books/engine/income_statement.h"
#include "books/engine/journal_index.h"

namespace {

using qurel::books::Edition;

qurel::CellTable FullJournal(Edition edition) {
    qurel::CellTable grid(qurel::bench::kJournalRows, edition == Edition::NoTax ? 8 : 10);
    qurel::bench::FillBusyYear(grid, edition);
    return grid;
}

qurel::CellTable StatementGrid(Edition edition) {
    qurel::CellTable grid(qurel::books::kStatementLineCount + 1, edition == Edition::NoTax ? 3 : 4);
    for (int line = 1; line <= qurel::books::kStatementLineCount; ++line)
        grid.setText(line, 0, std::to_string(690 + 10 * line));
    return grid;
}

qurel::CellTable BalanceSheetGrid(Edition edition) {
    qurel::CellTable grid(26, edition == Edition::NoTax ? 6 : 8);
    for (int row = 1; row <= 25; ++row) {
        grid.setText(row, 0, std::to_string(90 + 10 * row));
        grid.setText(row, edition == Edition::NoTax ? 3 : 4, std::to_string(390 + 10 * row));
    }
    return grid;
}

const qurel::books::tax::TaxRates kRates{0.1, 0.08};

const qurel::books::tax::TaxRates* RatesOf(Edition edition) { return edition == Edition::Tax ? &kRates : nullptr; }

void BM_AnnualIncomeStatement(benchmark::State& state) {
    const auto edition = static_cast<Edition>(state.range(0));
    const auto journalGrid = FullJournal(edition);
    const qurel::books::JournalView journal(journalGrid, edition);
    auto grid = StatementGrid(edition);
    for (auto _ : state) {
        const qurel::books::JournalIndex index(journal);
        qurel::books::ComputeIncomeStatement(index, qurel::books::StatementTargetOf(grid, edition), std::nullopt,
                                             RatesOf(edition));
        benchmark::DoNotOptimize(grid);
    }
    const int col = qurel::books::StatementAmountColumn(edition);
    state.SetLabel("line 1 " + grid.text(1, col) + ", line 32 " + grid.text(32, col) + ", line 43 " + grid.text(43, col));
}

void BM_AnnualBalanceSheet(benchmark::State& state) {
    const auto edition = static_cast<Edition>(state.range(0));
    const auto journalGrid = FullJournal(edition);
    const qurel::books::JournalIndex index(qurel::books::JournalView(journalGrid, edition));
    auto statement = StatementGrid(edition);
    qurel::books::ComputeIncomeStatement(index, qurel::books::StatementTargetOf(statement, edition), std::nullopt,
                                         RatesOf(edition));
    const std::string carry = statement.text(43, qurel::books::StatementAmountColumn(edition));
    const qurel::books::OpeningBalance opening = [](int row, qurel::books::chart::Side side) {
        return row == (side == qurel::books::chart::Side::Asset ? 1 : 23) ? 1000000 : 0;
    };
    auto grid = BalanceSheetGrid(edition);
    for (auto _ : state) {
        qurel::books::ComputeBalanceSheet(grid, qurel::books::BalanceSheetRecipeOf(edition), index, opening, {}, carry,
                                          std::nullopt, RatesOf(edition));
        benchmark::DoNotOptimize(grid);
    }
    const auto& cols = qurel::books::BalanceSheetColumnsOf(edition);
    std::string label = "cash " + grid.text(1, cols.balance[0]) + ", assets " + grid.text(25, cols.balance[0]) +
                        ", liabilities and capital " + grid.text(25, cols.balance[1]);
    if (edition == Edition::Tax)
        label += ", 仮払消費税 " + grid.text(17, cols.balance[0]) + ", 仮受消費税 " + grid.text(7, cols.balance[1]);
    state.SetLabel(label);
}

BENCHMARK(BM_AnnualIncomeStatement)
    ->ArgName("tax")
    ->Arg(static_cast<int>(Edition::NoTax))
    ->Arg(static_cast<int>(Edition::Tax))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnualBalanceSheet)
    ->ArgName("tax")
    ->Arg(static_cast<int>(Edition::NoTax))
    ->Arg(static_cast<int>(Edition::Tax))
    ->Unit(benchmark::kMillisecond);

}  // namespace
