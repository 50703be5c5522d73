// Every figure and message of the statements and ledgers, pressed through the screens over the shared
// books of the end-to-end tests, in both editions: each book's walk is written down once as a
// snapshot (tests/unit/screens/snapshots/) and compared with it on every run, so that a change inside
// the program that should leave every figure as it is shows the first figure it moved.
//
// A walk starts the program afresh for each family of screens (annual, monthly, month by month,
// ledgers) and presses every computing button of the family in the order a user finds them: the
// annual income statement with every deduction, its balance sheet; the twelve monthly income
// statements, then the twelve month-end balance sheets; every quarter button of both halves; the
// ledger of every account of the chart (and the tax ledgers). After each press it records the
// messages shown and every label, text box and grid cell of the shown screens that changed.
//
// QUREL_SNAPSHOT_UPDATE=1 rewrites the snapshots instead of comparing; read the diff before
// committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/account_chart.h"
#include "app/system.h"
#include "books/data_files.h"
#include "editions.h"
#include "fixture.h"
#include "statements/by_month/quarters.h"
#include "statements/monthly/forms.h"
#include "statements/report_layouts.h"
#include "system_fixture.h"
#include "ui/headless.h"

namespace qurel::testing {
namespace {

namespace fs = std::filesystem;

// A book: the shared fixtures that stand for an edition's data files (an empty name: the file is
// missing, so the screens keep the default chart).
struct Book {
    const char* name;
    books::Edition edition;
    const char* journal;
    const char* balanceSheet;
    const char* incomeStatement;
};
const Book kBooks[] = {
    {"notax_ledger", books::Edition::NoTax, "ledger_notax_journal.rows", "ledger_notax_balance_accounts.lines",
     "ledger_notax_income_accounts.lines"},
    {"notax_cash_capital", books::Edition::NoTax, "ledger_notax_journal.rows",
     "notax_balance_accounts_cash_capital.lines", "notax_income_accounts.lines"},
    {"notax_default_chart", books::Edition::NoTax, "ledger_notax_journal.rows", "", ""},
    {"tax_ledger", books::Edition::Tax, "ledger_tax_journal.rows", "ledger_tax_balance_accounts.lines",
     "ledger_tax_income_accounts.lines"},
    {"tax_no_openings", books::Edition::Tax, "ledger_tax_journal.rows", "tax_balance_accounts_no_openings.lines",
     "tax_income_accounts_stray_cells.lines"},
    {"tax_default_chart", books::Edition::Tax, "ledger_tax_journal.rows", "", "tax_income_accounts.lines"},
    // The roads that end in a message: December's entry of an amount that is no number stops every
    // press that reads it partway, and the presses that would take up what those left refuse; amounts
    // of half a yen in June and July.
    {"notax_failures", books::Edition::NoTax, "notax_failures_journal.rows", "ledger_notax_balance_accounts.lines",
     "ledger_notax_income_accounts.lines"},
    {"tax_failures", books::Edition::Tax, "tax_failures_journal.rows", "ledger_tax_balance_accounts.lines",
     "ledger_tax_income_accounts.lines"},
};

fs::path BooksFolder() { return fs::path(QUREL_SOURCE_DIR) / "tests/e2e/books"; }
fs::path SnapshotFile(const Book& book) {
    return fs::path(QUREL_SOURCE_DIR) / "tests/unit/screens/snapshots" / (std::string(book.name) + ".txt");
}

// A message's text on one line of the snapshot, a line break written \n.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else out.push_back(c);
    }
    return out;
}

// One walk: a program on the book's data folder, started afresh for each family of screens.
class Walk {
public:
    Walk(const fs::path& dir, const Book& book) : dir_(dir), book_(book), e_(EditionCaseOf(book.edition)) {
        const auto& j = book.edition == books::Edition::Tax ? books::files::taxJournal : books::files::journal;
        auto seed = [&](const char* fixture, std::string_view file) {
            if (*fixture == 0) return;
            std::ofstream(dir / file, std::ios::binary) << fixture::ExpandFile(BooksFolder() / fixture, file, BooksFolder());
        };
        seed(book.journal, j);
        seed(book.balanceSheet, books::files::RegistryFile(book.edition, books::Registry::BalanceSheet));
        seed(book.incomeStatement, books::files::RegistryFile(book.edition, books::Registry::IncomeStatement));
        WriteCp932(dir / books::files::standardRate, "10\r\n");
        WriteCp932(dir / books::files::reducedRate, "8\r\n");
    }

    std::string run() {
        annual();
        monthly();
        byMonth();
        ledgers();
        return out_.str();
    }

private:
    const statements::ReportEdition& screens() const { return statements::ReportEditionOf(book_.edition); }

    // A program of its own, on the edition's main menu.
    void startAfresh(const std::string& family) {
        system_.reset();
        desktop_ = std::make_unique<ui::HeadlessDesktop>();
        system_ = std::make_unique<Program>(*desktop_, books::DataFolder{dir_});
        seen_.clear();
        out_ << "#### " << family << '\n';
        system_->start();
        system_->form("Form1").option("Option2").click();
        system_->form("Form1").button("Command1").click();
        system_->form("Form18").button(e_.editionButton).click();
        record("start");
    }

    void press(const std::string& form, const std::string& button) {
        ASSERT_TRUE(system_->form(form).visible()) << form << " is not shown";
        system_->form(form).button(button).click();
        record(form + "." + button);
    }
    void choose(const std::string& form, const std::string& list, int item) {
        system_->form(form).list(list).clickItem(item);
        record(form + "." + list + "[" + std::to_string(item) + "]");
    }

    // The messages since the last press, then what changed on the shown screens.
    void record(const std::string& what) {
        out_ << "== " << what << '\n';
        for (const auto& m : desktop_->messages) out_ << "message " << m.title << ": " << OneLine(m.text) << '\n';
        desktop_->messages.clear();
        for (const ui::Form* form : system_->forms.visibleForms()) {
            for (const auto& control : form->controls()) {
                const std::string at = form->name() + "." + control->name();
                switch (control->kind()) {
                    case ui::ControlKind::Label: note(at, static_cast<const ui::Label&>(*control).caption); break;
                    case ui::ControlKind::TextBox: note(at, static_cast<const ui::TextBox&>(*control).text); break;
                    case ui::ControlKind::Grid: {
                        const auto& grid = static_cast<const ui::GridControl&>(*control).grid;
                        for (int r = 0; r < grid.rows(); ++r)
                            for (int c = 0; c < grid.cols(); ++c)
                                note(at + "(" + std::to_string(r) + "," + std::to_string(c) + ")", grid.text(r, c));
                        break;
                    }
                    default: break;
                }
            }
        }
    }
    void note(const std::string& at, const std::string& text) {
        auto [it, added] = seen_.try_emplace(at, text);
        if (!added && it->second == text) return;
        if (added && text.empty()) return;
        it->second = text;
        out_ << at << " = " << text << '\n';
    }

    void annual() {
        startAfresh("annual");
        const auto& s = screens();
        press(s.mainMenu, e_.statementsButton);
        press(e_.statementsMenu, "Command1");
        press(s.annualIncomeStatement, "Command1");
        const int deductions = static_cast<int>(system_->form(s.annualIncomeStatement).list("List1").items.size());
        for (int item = 0; item < deductions; ++item) choose(s.annualIncomeStatement, "List1", item);
        press(s.annualIncomeStatement, "Command2");
        press(s.annualBalanceSheet, "Command1");
    }

    void monthly() {
        startAfresh("monthly");
        const auto& s = screens();
        press(s.mainMenu, e_.statementsButton);
        press(e_.statementsMenu, "Command2");
        for (int month = 1; month <= 12; ++month)
            press(s.monthlyIncomeStatement, statements::MonthlyIncomeStatementButton(month));
        press(s.monthlyIncomeStatement, e_.monthlyNextPage);
        for (int month = 1; month <= 12; ++month)
            press(s.monthlyBalanceSheet, statements::MonthEndBalanceSheetButton(month));
    }

    void byMonth() {
        startAfresh("month by month");
        const auto& s = screens();
        press(s.mainMenu, e_.statementsButton);
        press(e_.statementsMenu, "Command3");
        for (int quarter = 1; quarter <= 4; ++quarter) {
            if (quarter == 3) press(s.firstHalf, e_.toSecondHalf);
            const auto& screen = statements::QuarterScreen(statements::QuarterOf(book_.edition, quarter));
            for (const auto& button : statements::QuarterButtonTable())
                if (button.edition == book_.edition && button.quarter == quarter) press(screen, button.button);
        }
    }

    void ledgers() {
        startAfresh("ledgers");
        press(screens().mainMenu, e_.journalButton);
        press(e_.journal, e_.ledgerButton);
        for (const auto& account : accounts::kAccountChart) {
            system_->form(e_.ledger).textBox("Text1").type(std::to_string(account.code));
            press(e_.ledger, e_.ledgerButtons[0]);
        }
        for (std::size_t b = 1; b < e_.ledgerButtons.size(); ++b) press(e_.ledger, e_.ledgerButtons[b]);
    }

    fs::path dir_;
    Book book_;
    const EditionCase& e_;
    std::unique_ptr<ui::HeadlessDesktop> desktop_;
    std::unique_ptr<System> system_;
    std::map<std::string, std::string> seen_;
    std::ostringstream out_;
};

class Snapshot : public SystemTest, public ::testing::WithParamInterface<Book> {};

INSTANTIATE_TEST_SUITE_P(Books, Snapshot, ::testing::ValuesIn(kBooks),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_P(Snapshot, EveryFigureAndMessageIsAsRecorded) {
    const Book& book = GetParam();
    const fs::path dir = dir_ / book.name;
    fs::create_directories(dir);
    const std::string actual = Walk(dir, book).run();
    ASSERT_FALSE(HasFatalFailure());

    const fs::path file = SnapshotFile(book);
    if (const char* update = std::getenv("QUREL_SNAPSHOT_UPDATE"); update && std::string(update) == "1") {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " is missing: run with QUREL_SNAPSHOT_UPDATE=1 to write it";
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    if (expected == actual) return;
    // The first line that differs, with the press it belongs to.
    std::istringstream e(expected), a(actual);
    std::string el, al, press;
    for (int line = 1;; ++line) {
        const bool he = static_cast<bool>(std::getline(e, el)), ha = static_cast<bool>(std::getline(a, al));
        if (!he && !ha) break;
        if (he && el.rfind("== ", 0) == 0) press = el;
        if (!he || !ha || el != al) {
            FAIL() << file.filename() << " line " << line << " (after " << press << "):\n  expected: "
                   << (he ? el : "(end)") << "\n  actual:   " << (ha ? al : "(end)");
        }
    }
}

}  // namespace
}  // namespace qurel::testing
