// Posting into a journal of 5998 entries (the entry lands in the last row and the whole journal file
// of 5999 lines is rewritten through a temporary file) and reloading the journal from the menu.
// Target: under 20 ms each, in both editions.
#include <benchmark/benchmark.h>

#include <string>

#include "app/system.h"
#include "bench_journal.h"
#include "books/cp932.h"
#include "ui/headless.h"
#include "screens/form_names.h"

namespace {

struct EditionCase {
    bool tax;
    const char* journalForm;
    const char* journalFile;
    const char* counterFile;
    const char* startButton;  // on Form18
    const char* menu;
    const char* journalButton;
    const char* postButton;
    const char* amountBox;
    const char* descriptionBox;
};

constexpr EditionCase kNoTax{false,     qurel::kNoTaxJournal.name,   "data03ca.txt", "data03no.txt", "Command1", qurel::kNoTaxMenu.name,
                             "Command2", "Command1", "Text4",       "Text5"};
constexpr EditionCase kTax{true,      qurel::kTaxJournal.name,  "data03ca2.txt", "data03no2.txt", "Command2", qurel::kTaxMenu.name,
                           "Command5", "Command2", "Text5",        "Text6"};

// A data folder with a journal of 5998 entries and the counter at 5999.
class BenchFolder : public qurel::bench::TempFolder {
public:
    explicit BenchFolder(const EditionCase& e) : TempFolder("qurel-journal-bench"), journalFile_(e.journalFile) {
        std::string journal;
        for (int r = 1; r <= 5999; ++r) {
            std::string line;
            if (r < 5999) {
                const std::string n = std::to_string(r);
                line = e.tax ? n + "\t1231\t720\t仕入金額\t課税\t100\t現金\t不課税\t1,234,567\t文房具代 ＡＢＣ商店"
                             : n + "\t1231\t100\t現金\t700\t売上（雑収入含む）\t1,234,567\t文房具代 ＡＢＣ商店";
            } else {
                line = std::string(e.tax ? 9 : 7, '\t');
            }
            journal += line + "\r\n";
        }
        journal_ = qurel::books::ToCp932(journal).value();
        write(e.journalFile, journal_);
        write(e.counterFile, "5999\r\n");
    }
    // The journal file of 5998 entries written again, over what a posting made of it.
    void restoreJournal() const { write(journalFile_, journal_); }

private:
    const char* journalFile_;
    std::string journal_;
};

// The edition started and its journal opened from the menu.
qurel::ui::Form& OpenJournal(qurel::System& system, const EditionCase& e) {
    system.form(qurel::kEditionChoice.name).button(e.startButton).click();
    system.form(e.menu).button(e.journalButton).click();
    return system.form(e.journalForm);
}

void Post(benchmark::State& state, const EditionCase& e) {
    BenchFolder folder(e);
    qurel::ui::HeadlessDesktop desktop;
    qurel::Program system(desktop, qurel::books::DataFolder{folder.dir()});
    auto& journal = OpenJournal(system, e);
    const auto& grid = journal.grid();
    for (auto _ : state) {
        state.PauseTiming();
        // The journal of 5998 entries again, loaded from the menu: the counter moves on to 5999 past
        // the last entry, and the voucher labels show it.
        folder.restoreJournal();
        system.form(e.menu).button(e.journalButton).click();
        journal.textBox("Text1").type("1231");
        journal.textBox("Text2").type(e.tax ? "720" : "100");
        journal.textBox("Text3").type(e.tax ? "100" : "700");
        journal.textBox(e.amountBox).type("5000");
        journal.textBox(e.descriptionBox).type("最後の仕訳");
        state.ResumeTiming();
        journal.button(e.postButton).click();
    }
    if (grid.text(5999, 0) != "5999" || !desktop.messages.empty()) state.SkipWithError("the posting did not land");
}

void Reload(benchmark::State& state, const EditionCase& e) {
    BenchFolder folder(e);
    qurel::ui::HeadlessDesktop desktop;
    qurel::Program system(desktop, qurel::books::DataFolder{folder.dir()});
    auto& journal = OpenJournal(system, e);
    auto& menu = system.form(e.menu);
    for (auto _ : state) {
        menu.button(e.journalButton).click();
        benchmark::DoNotOptimize(journal.grid().text(5998, 0).data());
    }
    if (journal.grid().text(5998, 0) != "5998" || !desktop.messages.empty())
        state.SkipWithError("the journal did not load");
}

void BM_PostIntoFullJournal_NoTax(benchmark::State& state) { Post(state, kNoTax); }
void BM_PostIntoFullJournal_Tax(benchmark::State& state) { Post(state, kTax); }
void BM_ReloadJournal_NoTax(benchmark::State& state) { Reload(state, kNoTax); }
void BM_ReloadJournal_Tax(benchmark::State& state) { Reload(state, kTax); }

BENCHMARK(BM_PostIntoFullJournal_NoTax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostIntoFullJournal_Tax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadJournal_NoTax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadJournal_Tax)->Unit(benchmark::kMillisecond);

}  // namespace
