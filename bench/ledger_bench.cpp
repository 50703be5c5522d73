// The ledger of the busiest account of a full journal (5999 entries, every one of them on cash, a
// tenth with cash on both sides) in each edition, and the input-tax ledger of the same tax-edition
// journal, each built as its button builds it: the rates read from their files, the lines selected,
// sorted and balanced, the ledger grid rewritten. Target: under 20 ms each. Each benchmark's label
// carries the figures it built.
#include <benchmark/benchmark.h>

#include <string>

#include "app/system.h"
#include "bench_journal.h"
#include "books/numbers.h"
#include "journal/journal_state.h"
#include "journal/posting.h"
#include "ledger/ledger_forms.h"
#include "ui/headless.h"

namespace {

using qurel::books::Edition;
namespace ledger = qurel::ledger;

constexpr int kEntries = 5999;

// A data folder with the tax edition's rate files.
class BenchFolder : public qurel::bench::TempFolder {
public:
    BenchFolder() : TempFolder("qurel-ledger-bench") {
        write(qurel::books::files::standardRate, "10\r\n");
        write(qurel::books::files::reducedRate, "8\r\n");
    }
};

// Cash against sales, purchases and expenses in turn, dates over the whole year, every class.
void FillJournal(qurel::System& system, Edition edition) {
    qurel::CellTable grid = system.books.journal(edition).table();
    struct Counter {
        const char* code;
        const char* name;
    };
    const Counter counters[] = {{"700", "売上（雑収入含）"}, {"720", "仕入金額"}, {"800", "旅費交通費"},
                                {"860", "消耗品費"},       {"230", "車両運搬具"}, {"100", "現金"}};
    const char* const classes[] = {"課税", "軽課税", "非課税", "免税", "不課税"};
    qurel::bench::Random random(2024);
    for (int row = 1; row <= kEntries; ++row) {
        const auto& other = counters[row % 10 == 0 ? 5 : row % 5];
        const bool cashDebit = row % 2 == 0;
        qurel::bench::Entry entry;
        entry.date = std::to_string(qurel::books::MmddDate(1 + static_cast<int>(random.next() % 12),
                                                           1 + static_cast<int>(random.next() % 28)));
        (cashDebit ? entry.debitCode : entry.creditCode) = "100";
        (cashDebit ? entry.debitName : entry.creditName) = "現金";
        (cashDebit ? entry.creditCode : entry.debitCode) = other.code;
        (cashDebit ? entry.creditName : entry.debitName) = other.name;
        entry.amount = qurel::books::AmountText(100 + static_cast<int>(random.next() % 300000));
        entry.description = "文房具代 ＡＢＣ商店";
        if (edition == Edition::Tax) {
            entry.debitClass = classes[random.next() % 5];
            entry.creditClass = classes[random.next() % 5];
        }
        qurel::bench::PutEntry(grid, edition, row, entry);
    }
    qurel::bench::LoadJournalFile(system, edition, grid);
}

void BuildLedger(benchmark::State& state, const ledger::LedgerKind& kind) {
    BenchFolder folder;
    qurel::ui::HeadlessDesktop desktop;
    qurel::Program system(desktop, qurel::books::DataFolder{folder.dir()});
    FillJournal(system, kind.edition);
    auto& form = system.form(std::string(ledger::LedgerScreenOf(kind.edition).form));
    form.textBox("Text1").text = "100";
    for (auto _ : state) {
        ledger::BuildLedger(system, kind);
        benchmark::DoNotOptimize(form.grid().rows());
    }
    if (!desktop.messages.empty()) {
        state.SkipWithError(desktop.messages.front().text.c_str());
        return;
    }
    const auto& grid = form.grid();
    const int balance = ledger::LedgerScreenOf(kind.edition).ledger.balance;
    state.SetLabel(form.label("Label4").caption + ": " + std::to_string(grid.rows() - 2) + " lines, balance " +
                   grid.text(grid.rows() - 1, balance));
}

void BM_LedgerNoTaxCash(benchmark::State& state) { BuildLedger(state, ledger::kNoTaxAccountLedger); }
void BM_LedgerTaxCash(benchmark::State& state) { BuildLedger(state, ledger::kTaxAccountLedger); }
void BM_LedgerInputTax(benchmark::State& state) { BuildLedger(state, ledger::kInputTaxLedger); }

BENCHMARK(BM_LedgerNoTaxCash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerTaxCash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerInputTax)->Unit(benchmark::kMillisecond);

}  // namespace
