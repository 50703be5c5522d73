#pragma once
// The running system: the forms of both editions, the desktop they reach, the data folder and the
// folder of documents shipped with the program. Forms meet only through each other's controls.
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "accounts/edition.h"
#include "journal/journal_state.h"
#include "statements/report_state.h"
#include "statements/monthly/monthly_state.h"
#include "ui/desktop.h"
#include "ui/form.h"

namespace qurel {

// The folder that holds every data file (~/qurel/ by default).
struct DataFolder {
    std::filesystem::path dir;
    std::filesystem::path file(std::string_view name) const { return dir / std::string(name); }
    // A data file by its fixed name, about to be rewritten (checkSave).
    std::filesystem::path fileToSave(std::string_view name) const;
    // A file that is a symbolic link is saved through the link, but never over another of the
    // folder's data files: a link that leads to one (a counter linked to a registry, say) refuses the
    // save with a ui::Failure naming both, before anything is written.
    void checkSave(const std::filesystem::path& file) const;
    static DataFolder Default();
};

// The data files, by their fixed names.
namespace files {
inline constexpr std::string_view userName = "data03aa.txt";
inline constexpr std::string_view balanceSheet = "data03ba.txt";
inline constexpr std::string_view taxBalanceSheet = "data03ba2.txt";
inline constexpr std::string_view incomeStatement = "data03sa.txt";
inline constexpr std::string_view taxIncomeStatement = "data03sa2.txt";
inline constexpr std::string_view standardRate = "data03zei.txt";
inline constexpr std::string_view reducedRate = "data03zei2.txt";
inline constexpr std::string_view journal = "data03ca.txt";
inline constexpr std::string_view taxJournal = "data03ca2.txt";
inline constexpr std::string_view counter = "data03no.txt";
inline constexpr std::string_view taxCounter = "data03no2.txt";
inline constexpr std::array<std::string_view, 11> all = {userName,   balanceSheet, taxBalanceSheet, incomeStatement,
                                                         taxIncomeStatement, standardRate, reducedRate, journal,
                                                         taxJournal, counter,      taxCounter};
}  // namespace files

class System {
public:
    System(ui::Desktop& desktop, DataFolder data, std::filesystem::path resources = DefaultResources());
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Program start: the consent screen.
    void start();

    ui::Form& form(const std::string& name) { return forms.get(name); }
    // The state of an edition's journal screen (its correction, whether its grid holds the file).
    journal::JournalState& journalState(Edition edition) { return edition == Edition::Tax ? taxJournal_ : noTaxJournal_; }
    // What the report screens keep besides their controls (the layouts they hold, the bases of the
    // figures that one press leaves for another).
    statements::ReportState& reportState() { return reports_; }
    // The months whose figures an edition's monthly statement screens show.
    statements::MonthlyFiguresShown& monthlyFigures(Edition edition) {
        return edition == Edition::Tax ? taxMonthly_ : noTaxMonthly_;
    }

    ui::Desktop& desktop;
    ui::FormRegistry forms;
    DataFolder data;
    std::filesystem::path resources;
    // The registry screens (by form) whose grid holds registrations that their file does not hold yet.
    std::set<std::string> unsavedRegistries;

    // The documents shipped with the program: beside the executable, else in the source tree.
    static std::filesystem::path DefaultResources();
    // The text of a shipped document; when it is missing, a notice that names the file and where it
    // was looked for, so that a page never stands empty without a word.
    std::string resourceText(const std::string& name) const;

private:
    journal::JournalState noTaxJournal_, taxJournal_;
    statements::ReportState reports_;
    statements::MonthlyFiguresShown noTaxMonthly_, taxMonthly_;
};

// The navigation rule of every screen: show the target (modeless, to the front), then hide the
// screen the button stands on.
void ScreenSwitch(System& system, const std::string& target, const std::string& self);

// A page that opens on top of the screen that calls it (the journal and ledger help pages, the about
// page): the screen stays visible behind it, and leaving the screen hides the page with it.
void OpenPageOnTop(System& system, const std::string& page, const std::string& opener);
// The back button (and close box) of such a page: the page hides and the screen it stands on comes
// to the front. It never brings back a screen that the user has left: a page whose screen has been
// left is hidden already, and one that stands on no screen only hides.
void LeavePage(System& system, const std::string& page);

// Each group of screens registers its forms with the system.
void DefineStartupForms(System& system);
void DefineAccountForms(System& system);
void DefineJournalForms(System& system);
void DefineLedgerForms(System& system);
void DefineMenuForms(System& system);
void DefinePageForms(System& system);
void DefineStatementForms(System& system);

}  // namespace qurel
