// December's monthly income statement and month-end balance sheet of both editions on a full journal
// (5999 entries), each pressed as its button presses it: the rates read from their files (tax edition),
// the note, lines 1 to 43 and the hand-over; the carrier checked, every opening read, the 48 rows, the
// suspense accounts (tax edition) and the totals. Target: under 1 ms each. Each benchmark's label
// carries its figures.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "accounts/registry_forms.h"
#include "app/system.h"
#include "bench_journal.h"
#include "journal/journal_state.h"
#include "ui/headless.h"
#include "screens/form_names.h"

namespace {

class BenchFolder : public qurel::bench::TempFolder {
public:
    BenchFolder() : TempFolder("qurel-monthly-bench") {
        write(qurel::books::files::standardRate, "10\r\n");
        write(qurel::books::files::reducedRate, "8\r\n");
    }
};

// An edition's monthly screens with their layouts' codes, the registry's openings of cash and 元入金,
// and the full journal.
struct Screens {
    const char *statement, *sheet;
    int amount;               // the statement's amount column
    int rightCode;            // the sheet's right-hand code column
    std::array<int, 2> balance;  // the sheet's balance columns
    std::array<int, 2> opening;  // the registry's opening columns
};
const Screens& ScreensOf(qurel::books::Edition edition) {
    static const Screens noTax{qurel::kNoTaxMonthlyIncomeStatement.name, qurel::kNoTaxMonthEndBalanceSheet.name, 2, 3, {2, 5}, {2, 5}};
    static const Screens tax{qurel::kTaxMonthlyIncomeStatement.name, qurel::kTaxMonthEndBalanceSheet.name, 3, 4, {3, 7}, {3, 7}};
    return edition == qurel::books::Edition::NoTax ? noTax : tax;
}

struct MonthlySystem {
    explicit MonthlySystem(qurel::books::Edition e) : edition(e), screens(ScreensOf(e)) {
        qurel::CellTable journal = system.books.journal(edition).table();
        qurel::bench::FillBusyYear(journal, edition);
        qurel::bench::LoadJournalFile(system, edition, journal);
        auto& statement = system.form(screens.statement).grid();
        for (int line = 1; line <= 45; ++line) statement.setText(line, 0, std::to_string(690 + 10 * line));
        auto& sheet = system.form(screens.sheet).grid();
        for (int row = 1; row <= 25; ++row) sheet.setText(row, screens.rightCode, std::to_string(390 + 10 * row));
        qurel::books::Register(qurel::accounts::RegistryBookOf(system, edition, qurel::accounts::Registry::BalanceSheet),
                               {{1, screens.opening[0], "1,000,000"}, {23, screens.opening[1], "1,000,000"}});
    }
    void press(const char* form, const char* button) { system.form(form).button(button).onClick(); }
    const std::string& line(int n) { return system.form(screens.statement).grid().text(n, screens.amount); }
    const std::string& balance(int row, int side) { return system.form(screens.sheet).grid().text(row, screens.balance[side]); }

    qurel::books::Edition edition;
    const Screens& screens;
    BenchFolder folder;
    qurel::ui::HeadlessDesktop desktop;
    qurel::Program system{desktop, qurel::books::DataFolder{folder.dir()}};
};

void BM_MonthlyIncomeStatementDecember(benchmark::State& state) {
    MonthlySystem s(static_cast<qurel::books::Edition>(state.range(0)));
    for (auto _ : state) {
        s.press(s.screens.statement, "Command12");
        benchmark::DoNotOptimize(s.system.form(s.screens.statement).grid().rows());
    }
    state.SetLabel("line 1 " + s.line(1) + ", line 32 " + s.line(32) + ", line 43 " + s.line(43));
}

void BM_MonthEndBalanceSheetDecember(benchmark::State& state) {
    MonthlySystem s(static_cast<qurel::books::Edition>(state.range(0)));
    s.press(s.screens.statement, "Command12");
    for (auto _ : state) {
        s.press(s.screens.sheet, "Command13");
        benchmark::DoNotOptimize(s.system.form(s.screens.sheet).grid().rows());
    }
    std::string label = "cash " + s.balance(1, 0);
    if (s.edition == qurel::books::Edition::Tax)
        label += ", 仮払消費税 " + s.balance(17, 0) + ", 仮受消費税 " + s.balance(7, 1);
    state.SetLabel(label + ", assets " + s.balance(25, 0) + ", liabilities and capital " + s.balance(25, 1));
}

BENCHMARK(BM_MonthlyIncomeStatementDecember)
    ->ArgName("tax")
    ->Arg(static_cast<int>(qurel::books::Edition::NoTax))
    ->Arg(static_cast<int>(qurel::books::Edition::Tax))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthEndBalanceSheetDecember)
    ->ArgName("tax")
    ->Arg(static_cast<int>(qurel::books::Edition::NoTax))
    ->Arg(static_cast<int>(qurel::books::Edition::Tax))
    ->Unit(benchmark::kMillisecond);

}  // namespace
