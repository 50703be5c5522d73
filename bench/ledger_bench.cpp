// The ledger of the busiest account of a full journal (5999 entries, every one of them on cash, a
// tenth with cash on both sides) in each edition, and the input-tax ledger of the same tax-edition
// journal, each built as its button builds it: the rates read from their files, the lines selected,
// sorted and balanced, the ledger grid rewritten. Target: under 20 ms each. Each benchmark's label
// carries the figures it built.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/system.h"
#include "common/numbers.h"
#include "ledger/ledger.h"
#include "ui/headless.h"

namespace {

namespace fs = std::filesystem;
using qurel::Edition;
namespace ledger = qurel::ledger;

constexpr int kEntries = 5999;

class BenchFolder {
public:
    BenchFolder() : dir_(fs::temp_directory_path() / ("qurel-ledger-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::ofstream(dir_ / std::string(qurel::files::standardRate), std::ios::binary) << "10\r\n";
        std::ofstream(dir_ / std::string(qurel::files::reducedRate), std::ios::binary) << "8\r\n";
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// Cash against sales, purchases and expenses in turn, dates over the whole year, every class.
void FillJournal(qurel::System& system, Edition edition) {
    const auto& screen = ledger::LedgerScreenOf(edition);
    const auto& j = screen.journal;
    auto& grid = system.form(std::string(screen.journalForm)).grid();
    struct Counter {
        const char* code;
        const char* name;
    };
    const Counter counters[] = {{"700", "売上（雑収入含）"}, {"720", "仕入金額"}, {"800", "旅費交通費"},
                                {"860", "消耗品費"},       {"230", "車両運搬具"}, {"100", "現金"}};
    const char* const classes[] = {"課税", "軽課税", "非課税", "免税", "不課税"};
    unsigned seed = 2024;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFFFu;
    };
    for (int row = 1; row <= kEntries; ++row) {
        const auto& other = counters[row % 10 == 0 ? 5 : row % 5];
        const bool cashDebit = row % 2 == 0;
        grid.setText(row, j.no, std::to_string(row));
        grid.setText(row, j.date, std::to_string(qurel::MmddDate(1 + static_cast<int>(next() % 12),
                                                                  1 + static_cast<int>(next() % 28))));
        grid.setText(row, cashDebit ? j.debitCode : j.creditCode, "100");
        grid.setText(row, cashDebit ? j.debitName : j.creditName, "現金");
        grid.setText(row, cashDebit ? j.creditCode : j.debitCode, other.code);
        grid.setText(row, cashDebit ? j.creditName : j.debitName, other.name);
        grid.setText(row, j.amount, qurel::AmountText(100 + static_cast<int>(next() % 300000)));
        grid.setText(row, j.description, "文房具代 ＡＢＣ商店");
        if (edition == Edition::Tax) {
            grid.setText(row, j.debitClass, classes[next() % 5]);
            grid.setText(row, j.creditClass, classes[next() % 5]);
        }
    }
}

void BuildLedger(benchmark::State& state, const ledger::LedgerKind& kind) {
    BenchFolder folder;
    qurel::ui::HeadlessDesktop desktop;
    qurel::System system(desktop, qurel::DataFolder{folder.dir()});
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
