// The road a user takes to the year's figures, as a whole and in process: the program started over a
// full data folder (a busy journal of 5999 entries, both registries, the name, the counter, the rates),
// the consent given and the edition chosen, then 試算表 (the journal taken up again), the annual income
// statement opened and computed, and the balance sheet opened and computed. Each iteration is a new
// program on the same folder, as each start is.
// Each benchmark's label carries the figures the road computed.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "app/system.h"
#include "base/cell_table.h"
#include "bench_journal.h"
#include "books/cp932.h"
#include "books/data_files.h"
#include "books/journal_layout.h"
#include "books/table_file.h"
#include "ui/headless.h"

namespace {

using qurel::books::Edition;

// The screens of the road by their form names, and the buttons pressed on each, in order.
struct Road {
    Edition edition;
    const char* editionButton;  // on Form18
    std::vector<std::pair<const char*, const char*>> registrySaves;  // each registry screen's save, reached first
    std::vector<std::pair<const char*, const char*>> presses;        // from the main menu to the balance sheet
    const char* incomeStatement;
    const char* balanceSheet;
    const char* journalFile;
    const char* counterFile;
};

const Road kNoTaxRoad{Edition::NoTax,
                      "Command1",
                      {{"Form13", "Command1"}, {"Form4", "Command2"}, {"Form6", "Command5"}, {"Form6", "Command1"},
                       {"Form7", "Command4"}},
                      {{"Form13", "Command3"}, {"Form9", "Command1"}, {"Form10", "Command1"}, {"Form10", "Command2"},
                       {"Form11", "Command1"}},
                      "Form10",
                      "Form11",
                      "data03ca.txt",
                      "data03no.txt"};
const Road kTaxRoad{Edition::Tax,
                    "Command2",
                    {{"Form19", "Command4"}, {"Form22", "Command2"}, {"Form23", "Command8"}, {"Form23", "Command4"},
                     {"Form24", "Command5"}},
                    {{"Form19", "Command6"}, {"Form29", "Command1"}, {"Form30", "Command1"}, {"Form30", "Command2"},
                     {"Form31", "Command1"}},
                    "Form30",
                    "Form31",
                    "data03ca2.txt",
                    "data03no2.txt"};

void Start(qurel::System& system, const Road& road) {
    system.start();
    auto& consent = system.form("Form1");
    consent.option("Option2").setValue(true);
    consent.button("Command1").click();
    system.form("Form18").button(road.editionButton).click();
}

void Press(qurel::System& system, const std::vector<std::pair<const char*, const char*>>& presses) {
    for (const auto& [form, button] : presses) system.form(form).button(button).click();
}

// A data folder as a year's use leaves it: the registries saved from their screens, a busy journal,
// the name, the counter after the journal's last entry and the rates.
class RoadFolder : public qurel::bench::TempFolder {
public:
    explicit RoadFolder(const Road& road) : TempFolder("qurel-road-bench") {
        write(qurel::books::files::userName, qurel::books::ToCp932("山田太郎\r\n").value());
        write(road.counterFile, "6000\r\n");
        write(qurel::books::files::standardRate, "10\r\n");
        write(qurel::books::files::reducedRate, "8\r\n");
        qurel::CellTable journal(qurel::bench::kJournalRows, qurel::books::JournalLayoutOf(road.edition).description + 1);
        qurel::bench::FillBusyYear(journal, road.edition);
        qurel::books::SaveTableToFile(file(road.journalFile), journal);
        qurel::ui::HeadlessDesktop desktop;
        qurel::Program system(desktop, qurel::books::DataFolder{dir()});
        Start(system, road);
        Press(system, road.registrySaves);
    }
};

void TheRoadToTheYearsFigures(benchmark::State& state, const Road& road) {
    RoadFolder folder(road);
    std::string label;
    for (auto _ : state) {
        qurel::ui::HeadlessDesktop desktop;
        qurel::Program system(desktop, qurel::books::DataFolder{folder.dir()});
        Start(system, road);
        Press(system, road.presses);
        if (!desktop.messages.empty() || !system.form(road.balanceSheet).visible()) {
            state.SkipWithError(("the road stopped: " + (desktop.messages.empty() ? std::string("no balance sheet")
                                                                                 : desktop.messages[0].text))
                                    .c_str());
            break;
        }
        const auto& sheet = system.form(road.balanceSheet).grid();
        label = "income before the deduction " +
                system.form(road.incomeStatement).grid().text(43, road.edition == Edition::Tax ? 3 : 2) +
                ", total assets " + sheet.text(25, road.edition == Edition::Tax ? 3 : 2);
        benchmark::DoNotOptimize(label.data());
    }
    state.SetLabel(label);
}

void BM_RoadToTheYearsFigures_NoTax(benchmark::State& state) { TheRoadToTheYearsFigures(state, kNoTaxRoad); }
void BM_RoadToTheYearsFigures_Tax(benchmark::State& state) { TheRoadToTheYearsFigures(state, kTaxRoad); }

BENCHMARK(BM_RoadToTheYearsFigures_NoTax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadToTheYearsFigures_Tax)->Unit(benchmark::kMillisecond);

}  // namespace
