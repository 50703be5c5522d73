// What the statements, the ledgers and the journal read of the journal screen and the registry
// screens, pressed through the screens.
//
// The edition start creates the edition's journal screen and both its registry screens, hidden,
// before any of their readers can be reached: the registries hold their files over the default chart,
// and the journal stays empty until a menu button loads its file. So the statements and ledgers of a
// user read the files whether or not the journal and registry screens were ever shown. Without the
// edition start (a test, a tool) no reader opens a screen: a registry no start filled reads as the
// default chart and a journal no menu button loaded is empty, whatever the files hold.
//
// Every reader reads the cells as they stand: the journal as it was last loaded (not the file as it is
// now), the registries as registered (saved or not); only the statements' layouts, codes and names, are
// the saved registry files. A reload of the same journal file from the main menu goes with a layout
// load of the statements, which leaves no figure for a later press to take up; pressed again in order,
// the statements show what they showed before.
//
// What each read takes: every journal row to the last (voucher 5999); an opening cell in whole yen,
// bounded to 32 bits except on the month-end sheets; a ledger's opening from the first registry row
// that carries its code as text, up to 640; an account in a message named as the chart or its registry
// name cell names it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "accounts/registry_forms.h"
#include "books/journal.h"
#include "journal/journal_state.h"
#include "books/data_files.h"
#include "books/journal_layout.h"
#include "books/numbers.h"
#include "books/table_file.h"
#include "edition_driver.h"
#include "editions.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> RowsOf(const ui::Grid& grid) {
    std::vector<std::string> rows;
    for (int r = 0; r < grid.rows(); ++r) rows.push_back(grid.rowText(r));
    return rows;
}

// A column of the balance-sheet registry (accounts::BalanceSheetRegistryEdition::assetOpening, ...).
using RegistryColumn = int accounts::BalanceSheetRegistryEdition::*;
using R = accounts::BalanceSheetRegistryEdition;

using Driver = EditionDriver;

class BookReads : public SystemTest, public ::testing::WithParamInterface<const EditionCase*> {
protected:
    const EditionCase& e() const { return *GetParam(); }
    // The January sale of 5,000 as the journal holds it (in the tax edition with its tax), and what it
    // brings to cash.
    std::string sale() const { return e().tax ? "5,500" : "5,000"; }
    std::int64_t gross() const { return e().tax ? 5500 : 5000; }

    // The journal file: one entry, on row 1 unless given, by default the January sale paid in cash
    // (in the tax edition sales are taxed, other accounts not).
    void writeJournal(const std::string& amount, int row = 1, const char* debit = "100", const char* credit = "700") {
        const auto& c = books::JournalLayoutOf(e().edition);
        CellTable journal(books::kJournalEntryRows + 1, e().edition == books::Edition::Tax ? 10 : 8);
        journal.setText(row, c.voucher, std::to_string(row));
        journal.setText(row, c.date, "110");
        journal.setText(row, c.debitCode, debit);
        journal.setText(row, c.creditCode, credit);
        journal.setText(row, c.amount, amount);
        if (e().edition == books::Edition::Tax) {
            journal.setText(row, c.debitClass, "不課税");
            journal.setText(row, c.creditClass, std::string(credit) == "700" ? "課税" : "不課税");
        }
        books::SaveTableToFile(dir_ / e().journalFile, journal);
    }
    // The books: the journal, the balance-sheet registry file with openings of 1,000 on cash and 元入金
    // and the name 保証金 for 290 over the default chart (cells changed where given), the rates.
    void writeBooks(const std::vector<std::tuple<int, RegistryColumn, const char*>>& changed = {}) {
        writeJournal(sale());
        CellTable registry = accounts::DefaultRegistryTable(e().edition, accounts::Registry::BalanceSheet);
        const auto& r = accounts::BalanceSheetRegistry(e().edition);
        registry.setText(1, r.assetOpening, "1,000");   // 現金
        registry.setText(23, r.rightOpening, "1,000");  // 元入金
        registry.setText(20, r.assetName, "保証金");   // 290
        for (const auto& [row, col, text] : changed) registry.setText(row, r.*col, text);
        books::SaveTableToFile(dir_ / e().balanceSheetFile, registry);
        WriteCp932(dir_ / books::files::standardRate, "10\r\n");
        WriteCp932(dir_ / books::files::reducedRate, "8\r\n");
    }

    Driver driver() { return {system, desktop, e()}; }
};

INSTANTIATE_TEST_SUITE_P(Editions, BookReads, ::testing::ValuesIn(kEditions), EditionTestName);

// What the edition start loads, before any journal or registry screen shows: the balance-sheet
// registry holds its file over the default chart, the income-statement registry (its file missing)
// the default chart, the journal's counter the counter file's text, and the journal nothing until the
// main menu loads it. The other edition's books stay as they are born, and no journal or registry
// screen is shown.
TEST_P(BookReads, TheEditionStartLoadsItsRegistriesAndItsCounter) {
    using accounts::Registry;
    writeBooks();
    WriteCp932(dir_ / std::string(books::JournalRulesOf(e().edition).counterFile), "4\r\n");
    const books::Edition other = e().edition == books::Edition::Tax ? books::Edition::NoTax : books::Edition::Tax;
    const char* screens[] = {"form2", "Form6", "Form7", "Form25", "Form23", "Form24"};
    auto shown = [&](const char* name) {
        const ui::Form* form = system.forms.find(name);
        return form && form->visible();
    };
    auto d = driver();
    d.start();
    for (const char* name : screens) EXPECT_FALSE(shown(name)) << name;

    const auto& r = accounts::BalanceSheetRegistry(e().edition);
    const auto& balanceSheet = accounts::RegistryTableOf(system, e().edition, Registry::BalanceSheet);
    EXPECT_EQ(balanceSheet.text(1, r.assetOpening), "1,000");
    EXPECT_EQ(balanceSheet.text(20, r.assetName), "保証金");
    EXPECT_EQ(balanceSheet.text(2, r.assetName), "当座預金");
    auto defaultRows = [](books::Edition edition, Registry registry) {
        const CellTable chart = accounts::DefaultRegistryTable(edition, registry);
        std::vector<std::string> rows;
        for (int row = 1; row < chart.rows(); ++row) rows.push_back(chart.rowText(row));
        return rows;
    };
    auto rowsOf = [](const CellTable& table) {
        std::vector<std::string> rows;
        for (int row = 1; row < table.rows(); ++row) rows.push_back(table.rowText(row));
        return rows;
    };
    EXPECT_EQ(rowsOf(accounts::RegistryTableOf(system, e().edition, Registry::IncomeStatement)),
              defaultRows(e().edition, Registry::IncomeStatement));
    for (Registry registry : {Registry::BalanceSheet, Registry::IncomeStatement})
        EXPECT_EQ(rowsOf(accounts::RegistryTableOf(system, other, registry)), defaultRows(other, registry));
    const auto& journal = system.books.journal(e().edition).table();
    EXPECT_EQ(journal.rowText(1), std::string(static_cast<std::size_t>(journal.cols() - 1), '\t'));
    EXPECT_EQ(journal::JournalBookOf(system, e().edition).counter(), "4");
    EXPECT_EQ(journal::JournalBookOf(system, other).counter(), "");

    d.press(e().mainMenu, e().statementsButton);
    EXPECT_EQ(journal.text(1, books::JournalLayoutOf(e().edition).amount), sale());
    EXPECT_EQ(journal::JournalBookOf(system, e().edition).counter(), "4");
    for (const char* name : screens) EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(d.messages(), "");
}

// Every statement and a ledger over the same files, reached on four roads. A user's road always starts
// the edition: whether or not the journal and registry screens were shown before, the figures are
// the files'. Without the start, a registry reads as the default chart (no opening of the file counts;
// the statements' names still come from the file), and a journal that no menu button loaded is empty.
// No reader creates the registry screen.
TEST_P(BookReads, StatementsAndLedgersWhereTheJournalAndRegistryScreensWereNeverOpened) {
    struct Road {
        const char* name;
        bool started;      // the edition start ran
        bool viaMainMenu;  // the main menu's buttons lead to the readers, loading the journal
        bool screensShown;  // the registry screen and the journal screen were shown and left first
        bool journalRead, fileOpenings;
    };
    const Road roads[] = {
        {"started, neither screen ever shown", true, true, false, true, true},
        {"started, the registry and journal screens shown first", true, true, true, true, true},
        {"not started, through the main menu", false, true, false, true, false},
        {"not started, the statements menu and the ledger screen shown directly", false, false, false, false, false},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        writeBooks();
        ui::HeadlessDesktop desktop2;
        Program system2(desktop2, books::DataFolder{dir_});
        Driver d{system2, desktop2, e()};
        if (road.started) d.start();
        if (road.screensShown) {
            d.press(e().mainMenu, e().settingsButton);
            d.press(e().settings, e().registryButton);
            ASSERT_TRUE(d.form(e().registry).visible());
            d.press(e().registry, e().registryMenuButton);
            d.press(e().mainMenu, e().journalButton);
            ASSERT_TRUE(d.form(e().journal).visible());
            d.press(e().journal, e().journalMenuButton);
        }
        // Without the main menu, the screen is shown alone.
        auto showAlone = [&](const char* screen) {
            d.mainMenu();
            d.form(e().mainMenu).hide();
            d.form(screen).show();
        };
        auto statements = [&](const char* button) {
            if (road.viaMainMenu) return d.statements(button);
            showAlone(e().statementsMenu);
            d.press(e().statementsMenu, button);
        };
        auto ledgerScreen = [&] { road.viaMainMenu ? d.ledgerScreen() : showAlone(e().ledger); };
        const std::int64_t opening = road.fileOpenings ? 1000 : 0;
        const std::string cash = books::AmountText(opening + (road.journalRead ? gross() : 0));
        const std::string sales = road.journalRead ? "5,000" : "0";

        const bool registryScreenMade = system2.forms.created(e().registry);
        ledgerScreen();
        d.buildLedger("100");
        const auto& ledger = d.grid(e().ledger);
        EXPECT_EQ(ledger.text(1, e().ledgerBalanceCol), road.fileOpenings ? "1,000" : "0");
        EXPECT_EQ(ledger.text(ledger.rows() - 1, e().ledgerBalanceCol), road.journalRead ? cash : "0");
        EXPECT_EQ(system2.forms.created(e().registry), registryScreenMade);

        statements("Command1");
        d.press(e().annualIncome, "Command1");
        EXPECT_EQ(d.grid(e().annualIncome).text(1, e().amountCol), sales);
        d.press(e().annualIncome, "Command2");
        d.press(e().annualBalance, "Command1");
        const auto& annual = d.grid(e().annualBalance);
        EXPECT_EQ(annual.text(1, e().assetCol), cash);
        EXPECT_EQ(annual.text(23, e().rightCol), books::AmountText(opening));
        EXPECT_EQ(annual.text(20, 1), "保証金");  // the layout is the file

        statements("Command2");
        d.press(e().monthlyIncome, "Command1");
        d.press(e().monthlyIncome, e().monthlyNextPage);
        d.press(e().monthlyBalance, "Command2");
        EXPECT_EQ(d.grid(e().monthlyBalance).text(1, e().assetCol), cash);
        EXPECT_EQ(d.grid(e().monthlyBalance).text(23, e().rightCol), books::AmountText(opening));

        statements("Command3");
        d.press(e().firstHalf, e().firstHalfButtons[0]);
        EXPECT_EQ(d.grid(e().firstHalf).text(1, e().amountCol), sales);

        // A user-named account's name is its registry cell.
        ledgerScreen();
        d.buildLedger("290");
        EXPECT_EQ(d.form(e().ledger).label("Label4").caption, road.fileOpenings ? "保証金" : "");
        EXPECT_EQ(d.messages(), "");
    }
}

// The statements and the ledgers read the journal as the menu last loaded it: a journal file changed
// since does not reach them until the main menu loads it again.
TEST_P(BookReads, APressReadsTheJournalAsLastLoadedNotItsFileAsItIsNow) {
    writeBooks();
    auto d = driver();
    d.start();
    d.statements("Command1");
    writeJournal("9,000");
    d.press(e().annualIncome, "Command1");
    EXPECT_EQ(d.grid(e().annualIncome).text(1, e().amountCol), "5,000");

    d.mainMenu();
    d.press(e().mainMenu, e().journalButton);
    writeJournal("7,000");
    d.press(e().journal, e().ledgerButton);
    d.buildLedger("700");
    const auto& ledger = d.grid(e().ledger);
    EXPECT_EQ(ledger.text(ledger.rows() - 1, e().ledgerBalanceCol),
              e().edition == books::Edition::Tax ? "8,182" : "9,000");

    d.statements("Command1");
    d.press(e().annualIncome, "Command1");
    EXPECT_EQ(d.grid(e().annualIncome).text(1, e().amountCol), e().edition == books::Edition::Tax ? "6,364" : "7,000");
    EXPECT_EQ(d.messages(), "");
}

// Input registered on the balance-sheet registry with its row's Ｏ　Ｋ and left unsaved (the menu button
// leaves without saving): an opening reaches the annual and month-end balance sheets and the ledger's
// opening line, a name and a tax class reach the journal's postings and the ledger's name line. The
// file stays as it was, and the statements' names, which are the file's, with it.
TEST_P(BookReads, RegistryInputNotSavedReachesTheOpeningsNamesAndClasses) {
    writeBooks();
    const std::string saved = ReadBytes(dir_ / e().balanceSheetFile);
    auto d = driver();
    d.start();
    d.press(e().mainMenu, e().settingsButton);
    d.press(e().settings, e().registryButton);
    d.choose(e().registry, e().openingList, "100");
    d.type(e().registry, e().openingBox, "2,500");
    d.press(e().registry, e().openingOk);
    d.choose(e().registry, e().nameList, "290");
    d.type(e().registry, e().nameBox, "敷金");
    d.press(e().registry, e().nameOk);
    if (e().edition == books::Edition::Tax) {
        d.choose(e().registry, e().classCodeList, "400");
        d.choose(e().registry, e().classList, "課税");
        d.press(e().registry, e().classOk);
    }
    d.press(e().registry, e().registryMenuButton);
    ASSERT_TRUE(d.form(e().mainMenu).visible());
    EXPECT_EQ(ReadBytes(dir_ / e().balanceSheetFile), saved);

    const std::string cash = books::AmountText(2500 + gross());
    d.statements("Command1");
    d.press(e().annualIncome, "Command1");
    d.press(e().annualIncome, "Command2");
    d.press(e().annualBalance, "Command1");
    EXPECT_EQ(d.grid(e().annualBalance).text(1, e().assetCol), cash);
    EXPECT_EQ(d.grid(e().annualBalance).text(20, 1), "保証金");
    d.statements("Command2");
    d.press(e().monthlyIncome, "Command1");
    d.press(e().monthlyIncome, e().monthlyNextPage);
    d.press(e().monthlyBalance, "Command2");
    EXPECT_EQ(d.grid(e().monthlyBalance).text(1, e().assetCol), cash);

    // A posting of 290 against 400; in the tax edition the credit list shows 不課税, and the posting
    // gives the side the class registered for 400.
    d.mainMenu();
    d.press(e().mainMenu, e().journalButton);
    d.type(e().journal, "Text1", "120");
    d.type(e().journal, "Text2", "290");
    d.type(e().journal, "Text3", "400");
    d.type(e().journal, e().amountBox, "300");
    if (e().edition == books::Edition::Tax) {
        d.choose(e().journal, e().debitClassList, "不課税");
        d.choose(e().journal, e().creditClassList, "不課税");
    }
    d.press(e().journal, e().postButton);
    const auto& c = books::JournalLayoutOf(e().edition);
    const auto& posted = d.grid(e().journal);
    EXPECT_EQ(posted.text(2, c.debitName), "敷金");
    EXPECT_EQ(posted.text(2, c.creditName), "支払手形");
    if (e().edition == books::Edition::Tax) {
        EXPECT_EQ(posted.text(2, c.creditClass), "課税");
    }

    d.press(e().journal, e().ledgerButton);
    d.buildLedger("100");
    const auto& ledger = d.grid(e().ledger);
    EXPECT_EQ(ledger.text(1, e().ledgerBalanceCol), "2,500");
    EXPECT_EQ(ledger.text(2, e().ledgerBalanceCol), cash);
    d.buildLedger("290");
    EXPECT_EQ(d.form(e().ledger).label("Label4").caption, "敷金");
    EXPECT_EQ(ledger.text(2, e().ledgerBalanceCol), "300");
    EXPECT_EQ(d.messages(), "");
    EXPECT_EQ(ReadBytes(dir_ / e().balanceSheetFile), saved);
}

// A reload of the same journal file from the main menu (its statements button, or its journal button
// and then the statements button), between the press that leaves a figure and the press that takes it
// up: on the way back the statements menu loads the layouts again, so the later press finds no figure
// of before (none is refused for a changed journal: none is left); pressed again in order, every
// figure is what it was.
TEST_P(BookReads, AReloadOfTheSameJournalFromTheMenuLeavesNoFigureToTakeUp) {
    struct Carry {
        const char* name;
        std::function<void(Driver&)> compute;  // ends on the screen of the taking press
        std::function<void(Driver&)> back;     // from the statements menu to that screen, computing nothing
        const char* EditionCase::*screen;
        std::function<std::string(const EditionCase&)> button;
        const char* missing;  // what the taking press says of the figure it does not find
    };
    const Carry carries[] = {
        {"month-end balance sheet",
         [](Driver& d) {
             d.statements("Command2");
             d.press(d.e.monthlyIncome, "Command1");
             d.press(d.e.monthlyIncome, d.e.monthlyNextPage);
         },
         [](Driver& d) {
             d.press(d.e.statementsMenu, "Command2");
             d.press(d.e.monthlyIncome, d.e.monthlyNextPage);
         },
         &EditionCase::monthlyBalance, [](const EditionCase&) { return "Command2"; }, "が計算されていません"},
        {"annual balance sheet",
         [](Driver& d) {
             d.statements("Command1");
             d.press(d.e.annualIncome, "Command1");
             d.press(d.e.annualIncome, "Command2");
         },
         [](Driver& d) {
             d.press(d.e.statementsMenu, "Command1");
             d.press(d.e.annualIncome, "Command2");
         },
         &EditionCase::annualBalance, [](const EditionCase&) { return "Command1"; }, "が計算されていません"},
        {"second button of January to March",
         [](Driver& d) {
             d.statements("Command3");
             d.press(d.e.firstHalf, d.e.firstHalfButtons[0]);
         },
         [](Driver& d) { d.press(d.e.statementsMenu, "Command3"); },
         &EditionCase::firstHalf, [](const EditionCase& e) { return e.firstHalfButtons[1]; }, "を押してください"},
        {"July over the first half",
         [](Driver& d) {
             d.statements("Command3");
             d.firstHalfInOrder();
             d.press(d.e.firstHalf, d.e.toSecondHalf);
         },
         [](Driver& d) {
             d.press(d.e.statementsMenu, "Command3");
             d.press(d.e.firstHalf, d.e.toSecondHalf);
         },
         &EditionCase::secondHalf, [](const EditionCase&) { return "Command1"; }, "を押してください"},
    };
    struct Reload {
        const char* name;
        bool throughTheJournal;
    };
    const Reload reloads[] = {{"the statements button", false}, {"the journal button", true}};
    writeBooks();
    for (const auto& carry : carries)
        for (const auto& reload : reloads) {
            SCOPED_TRACE(std::string(carry.name) + " after " + reload.name);
            ui::HeadlessDesktop desktop2;
            Program system2(desktop2, books::DataFolder{dir_});
            Driver d{system2, desktop2, e()};
            d.start();
            const std::string screen = e().*carry.screen;
            const std::string button = carry.button(e());
            carry.compute(d);
            d.press(screen, button);
            ASSERT_EQ(d.messages(), "");
            const auto computed = RowsOf(d.grid(screen));

            d.mainMenu();
            if (reload.throughTheJournal) {
                d.press(e().mainMenu, e().journalButton);
                d.press(e().journal, e().journalMenuButton);
            }
            d.press(e().mainMenu, e().statementsButton);
            carry.back(d);
            ASSERT_TRUE(d.form(screen).visible());
            d.press(screen, button);
            const std::string said = d.messages();
            EXPECT_NE(said.find(carry.missing), std::string::npos) << said;
            EXPECT_EQ(said.find("変わりました"), std::string::npos) << said;

            carry.compute(d);
            d.press(screen, button);
            EXPECT_EQ(d.messages(), "");
            EXPECT_EQ(RowsOf(d.grid(screen)), computed);
        }
}


// The last row of the journal holds voucher 5999, an entry like any other to every reader.
TEST_P(BookReads, TheLastVoucherCountsInTheStatementsAndTheLedgers) {
    writeBooks();
    writeJournal(sale(), books::kJournalEntryRows);
    auto d = driver();
    d.start();
    d.statements("Command1");
    d.press(e().annualIncome, "Command1");
    EXPECT_EQ(d.grid(e().annualIncome).text(1, e().amountCol), "5,000");
    d.ledgerScreen();
    d.buildLedger("100");
    const auto& ledger = d.grid(e().ledger);
    EXPECT_EQ(ledger.text(ledger.rows() - 1, e().ledgerBalanceCol), books::AmountText(1000 + gross()));
    EXPECT_EQ(d.messages(), "");
}

// An opening beyond 32 bits: the month-end sheets take the opening whole and bound only the balance,
// the annual sheet and the ledger bound the opening itself and refuse it, naming the account.
TEST_P(BookReads, AnOpeningBeyond32BitsCountsOnTheMonthEndSheetsOnly) {
    writeBooks({{1, &R::assetOpening, "3,000,000,000"}});
    writeJournal("1,000,000,000", 1, "810", "100");  // a January expense paid in cash
    auto d = driver();
    d.start();
    d.statements("Command2");
    d.press(e().monthlyIncome, "Command1");
    d.press(e().monthlyIncome, e().monthlyNextPage);
    d.press(e().monthlyBalance, "Command2");
    EXPECT_EQ(d.grid(e().monthlyBalance).text(1, e().assetCol), "2,000,000,000");
    EXPECT_EQ(d.messages(), "");

    const std::string refused = "開始残高が範囲を超えています: 現金（100）";
    d.statements("Command1");
    d.press(e().annualIncome, "Command1");
    d.press(e().annualIncome, "Command2");
    d.press(e().annualBalance, "Command1");
    EXPECT_NE(d.messages().find(refused), std::string::npos);
    d.ledgerScreen();
    d.buildLedger("100");
    EXPECT_NE(d.messages().find(refused), std::string::npos);
}

// A ledger's opening line is the opening cell of the first registry row that carries the typed code
// as text, on either side, up to 640: a code above 640 and a code that no account row carries open at
// 0, whatever a row's cells hold (the totals row carries 340 and 640 beside the saved totals).
TEST_P(BookReads, TheLedgersOpeningLineIsTheRegistryRowThatCarriesTheCode) {
    // A registry file edited by hand: row 3 (120) carries 700.
    writeBooks({{23, &R::rightOpening, "2,000"}, {3, &R::assetCode, "700"}, {3, &R::assetOpening, "3,000"}});
    auto d = driver();
    d.start();
    d.press(e().mainMenu, e().settingsButton);
    d.press(e().settings, e().registryButton);
    d.press(e().registry, e().edition == books::Edition::Tax ? "Command8" : "Command5");  // save with the totals
    const auto& r = accounts::BalanceSheetRegistry(e().edition);
    ASSERT_EQ(d.grid(e().registry).text(25, r.assetOpening), "4000");
    ASSERT_EQ(d.grid(e().registry).text(25, r.rightOpening), "2000");
    d.press(e().registry, e().registryMenuButton);
    d.messages();

    const std::pair<const char*, const char*> cases[] = {
        {"100", "1,000"}, {"620", "2,000"}, {"700", "0"}, {"120", "0"}, {"340", "0"}, {"640", "0"},
    };
    d.ledgerScreen();
    for (const auto& [code, opening] : cases) {
        d.buildLedger(code);
        EXPECT_EQ(d.grid(e().ledger).text(1, e().ledgerBalanceCol), opening) << code;
    }
    EXPECT_EQ(d.messages(), "");
}


// An opening that is no number stops the registry's save with the account named as the chart names it,
// a user-named account by its registry name cell, a code outside the chart (630, which only the no-tax
// save adds) by the name cell of its row and side.
TEST_P(BookReads, AnOpeningThatIsNoNumberNamesItsAccountByTheRegistry) {
    struct Case {
        int row;
        RegistryColumn opening;
        const char* account;
        bool noTaxOnly;
    };
    const Case cases[] = {
        {23, &R::rightOpening, "元入金（620）", false},
        {20, &R::assetOpening, "保証金（290）", false},
        {24, &R::rightOpening, "青色申告特別控除前の所得金額（630）", true},
    };
    for (const auto& c : cases) {
        if (c.noTaxOnly && e().edition == books::Edition::Tax) continue;
        SCOPED_TRACE(c.account);
        writeBooks({{c.row, c.opening, "abc"}});
        ui::HeadlessDesktop desktop2;
        Program system2(desktop2, books::DataFolder{dir_});
        Driver d{system2, desktop2, e()};
        d.start();
        d.press(e().mainMenu, e().settingsButton);
        d.press(e().settings, e().registryButton);
        d.press(e().registry, e().edition == books::Edition::Tax ? "Command8" : "Command5");
        const std::string said = d.messages();
        EXPECT_NE(said.find(std::string("開始残高が数字ではありません: ") + c.account), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace qurel::testing
