// An edition's start with full data files, in process: the program started, the consent given on Form1
// and the edition chosen on Form18, up to its main menu with the journal, both registries, the name,
// the counter and (tax edition) the rates read into their screens (the journal file, 5999 busy entries,
// is read when the menu opens the journal).
// Target: under 2 ms in each edition.
#include <benchmark/benchmark.h>

#include <string>

#include "accounts/registry_forms.h"
#include "app/system.h"
#include "bench_journal.h"
#include "books/cp932.h"
#include "books/table_file.h"
#include "journal/journal_state.h"
#include "ui/headless.h"
#include "screens/form_names.h"

namespace {

using qurel::books::Edition;
using qurel::accounts::Registry;

struct EditionCase {
    Edition edition;
    const char* startButton;  // on Form18
    const char* menu;
    const char* registries[2];  // the balance-sheet and income-statement registry screens
    const char* journalFile;
    const char* counterFile;
};

constexpr EditionCase kNoTax{Edition::NoTax, "Command1", qurel::kNoTaxMenu.name, {qurel::kNoTaxBalanceSheetRegistry.name, qurel::kNoTaxIncomeStatementRegistry.name}, "data03ca.txt",
                             "data03no.txt"};
constexpr EditionCase kTax{Edition::Tax, "Command2", qurel::kTaxMenu.name, {qurel::kTaxBalanceSheetRegistry.name, qurel::kTaxIncomeStatementRegistry.name}, "data03ca2.txt",
                           "data03no2.txt"};

void Start(qurel::System& system, const EditionCase& e) {
    system.start();
    auto& consent = system.form(qurel::kConsent.name);
    consent.option("Option2").setValue(true);
    consent.button("Command1").click();
    system.form(qurel::kEditionChoice.name).button(e.startButton).click();
}

// A data folder with every file of the edition: the registries as the default chart saves them, a
// busy journal, the name, the counter and the rates.
class BenchFolder : public qurel::bench::TempFolder {
public:
    explicit BenchFolder(const EditionCase& e) : TempFolder("qurel-start-bench") {
        write(qurel::books::files::userName, qurel::books::ToCp932("山田太郎\r\n").value());
        write(e.counterFile, "6000\r\n");
        write(qurel::books::files::standardRate, "10\r\n");
        write(qurel::books::files::reducedRate, "8\r\n");
        qurel::ui::HeadlessDesktop desktop;
        qurel::Program system(desktop, qurel::books::DataFolder{dir()});
        Start(system, e);
        for (const char* registry : e.registries) {
            const bool balanceSheet = registry == e.registries[0];
            const auto& table = qurel::accounts::RegistryTableOf(
                system, e.edition, balanceSheet ? Registry::BalanceSheet : Registry::IncomeStatement);
            const auto name =
                e.edition == Edition::NoTax
                    ? (balanceSheet ? qurel::books::files::balanceSheet : qurel::books::files::incomeStatement)
                    : (balanceSheet ? qurel::books::files::taxBalanceSheet : qurel::books::files::taxIncomeStatement);
            qurel::books::SaveTableToFile(file(name), table);
        }
        qurel::CellTable journal = system.books.journal(e.edition).table();
        qurel::bench::FillBusyYear(journal, e.edition);
        qurel::books::SaveTableToFile(file(e.journalFile), journal);
    }
};

void EditionStart(benchmark::State& state, const EditionCase& e) {
    BenchFolder folder(e);
    std::string last;
    for (auto _ : state) {
        qurel::ui::HeadlessDesktop desktop;
        qurel::Program system(desktop, qurel::books::DataFolder{folder.dir()});
        Start(system, e);
        if (!system.form(e.menu).visible() || !desktop.messages.empty()) {
            state.SkipWithError(("the edition did not start: " +
                                 (desktop.messages.empty() ? std::string("no menu") : desktop.messages[0].text))
                                    .c_str());
            break;
        }
        last = system.form(e.registries[1]).grid().text(1, 1);
        benchmark::DoNotOptimize(last.data());
    }
    state.SetLabel("income-statement registry line 1: " + last);
}

void BM_EditionStart_NoTax(benchmark::State& state) { EditionStart(state, kNoTax); }
void BM_EditionStart_Tax(benchmark::State& state) { EditionStart(state, kTax); }

BENCHMARK(BM_EditionStart_NoTax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditionStart_Tax)->Unit(benchmark::kMillisecond);

}  // namespace
