// Whether the books are still those that a figure was computed over, or a ledger built over, is one
// question with one rule for every reader: the ledger screen that the journal's ledger button shows
// again, the annual and month-end balance sheets that take up the income statement's figure, and a
// quarter's later button that takes up the earlier button's cells. Between the two presses the books
// go one road; a reader finds them changed (the ledger starts afresh, the figure is refused, naming
// what changed) exactly where the road changed a part of the books that the reader reads, and the
// same (the ledger shows as left, the figure is taken up) otherwise. Every reader reads the journal;
// the ledger reads the registries too (its opening line, its name), the statements' figures the rates
// instead (the tax edition's: the no-tax edition reads none).
#include <functional>
#include <string>
#include <vector>

#include "accounts/registry_forms.h"
#include "books/journal_layout.h"
#include "books/table_file.h"
#include "edition_driver.h"
#include "editions.h"
#include "journal/posting.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using Driver = EditionDriver;

using Road = std::function<void(Driver&)>;

// What a reader answers after a road: whether it found the books changed, and what it said.
struct Answer {
    bool changed = false;
    std::string said;
};

// The parts of the books.
enum class Component { None, Journal, Registries, Rates };

// A reader: the parts of the books it reads besides the journal, the way to its screen (through the
// main menu, which loads the journal), the press that leaves its figure (or builds its ledger), and
// the press that takes it up again.
struct Reader {
    const char* name;
    bool isLedger;  // the tax edition's ledger screen starts afresh at every opening, whatever the books
    Component reads;
    Road reach;
    Road leave;
    std::function<Answer(Driver&)> takeUp;
};

// A press that takes up a figure: refused (one message), or taken up (none).
Answer Pressed(Driver& d, const std::string& screen, const std::string& button) {
    d.press(screen, button);
    const std::string said = d.messages();
    return {!said.empty(), said};
}

std::vector<Reader> Readers() {
    return {
        {"the ledger shown again from the journal", true, Component::Registries,
         [](Driver& d) {
             d.mainMenu();
             d.press(d.e.mainMenu, d.e.journalButton);
         },
         [](Driver& d) {
             d.press(d.e.journal, d.e.ledgerButton);
             d.form(d.e.ledger).textBox("Text1").text = "100";
             d.press(d.e.ledger, d.e.ledgerButtons[0]);
             d.press(d.e.ledger, "Command2");  // back to the menu
         },
         [](Driver& d) {
             d.form(d.e.ledger).hide();
             const auto built = d.rows(d.e.ledger);
             d.press(d.e.journal, d.e.ledgerButton);
             const bool afresh = d.rows(d.e.ledger) != built;
             if (afresh) {
                 EXPECT_EQ(d.rows(d.e.ledger).size(), 2u) << "the screen starts afresh";
             }
             return Answer{afresh, d.messages()};
         }},
        {"the annual balance sheet over the annual income", false, Component::Rates,
         [](Driver& d) { d.statements("Command1"); },
         [](Driver& d) { d.press(d.e.annualIncome, "Command1"); },
         [](Driver& d) { return Pressed(d, d.e.annualBalance, "Command1"); }},
        {"the month-end balance sheet over its carrier", false, Component::Rates,
         [](Driver& d) { d.statements("Command2"); },
         [](Driver& d) { d.press(d.e.monthlyIncome, "Command1"); },
         [](Driver& d) { return Pressed(d, d.e.monthlyBalance, "Command2"); }},
        {"the second button of January to March over the first", false, Component::Rates,
         [](Driver& d) { d.statements("Command3"); },
         [](Driver& d) { d.press(d.e.firstHalf, d.e.firstHalfButtons[0]); },
         [](Driver& d) { return Pressed(d, d.e.firstHalf, d.e.firstHalfButtons[1]); }},
    };
}

// The balance-sheet registry file: the default chart, openings of 1,000 on cash and on 元入金, and the
// totals that its save writes.
CellTable BalanceSheetRegistry(const EditionCase& e, const char* cash) {
    CellTable registry = accounts::DefaultRegistryTable(e.edition, accounts::Registry::BalanceSheet);
    const auto& r = accounts::BalanceSheetRegistry(e.edition);
    registry.setText(1, r.assetOpening, cash);
    registry.setText(23, r.rightOpening, "1,000");
    registry.setText(accounts::kTotalsRow, r.assetOpening, "1000");
    registry.setText(accounts::kTotalsRow, r.rightOpening, "1000");
    return registry;
}

// A road between the two presses: the part of the books it changes, and the word of the refusal of a
// figure over that part; and what the books went through before the first press, on its screen.
struct BooksRoad {
    const char* name;
    Road go;
    Component changes;
    const char* word;
    Road before = [](Driver&) {};
};

void Post(Driver& d) {
    const std::string j = d.e.journal;
    d.type(j, "Text1", "315");
    d.type(j, "Text2", "100");
    d.type(j, "Text3", "700");
    d.type(j, d.e.amountBox, "1,000");
    d.type(j, d.e.tax ? "Text6" : "Text5", "sale");
    d.press(j, d.e.postButton);
}

void RegisterOpening(Driver& d) {
    ASSERT_TRUE(d.form(d.e.registry).list(d.e.openingList).selectText("100"));
    d.type(d.e.registry, d.e.openingBox, "2,500");
    d.press(d.e.registry, d.e.openingOk);
}

// A free line of the income-statement registry named: the name a ledger of its code shows.
void NameIncomeLine(Driver& d) {
    // The no-tax income-statement registry lists its codes with a blank before them.
    ASSERT_TRUE(d.form(d.e.incomeRegistry).list(d.e.lineList).selectText(d.e.tax ? "940" : " 940"));
    d.type(d.e.incomeRegistry, d.e.lineBox, "研修費");
    if (d.e.tax) {
        ASSERT_TRUE(d.form(d.e.incomeRegistry).list(d.e.lineClassList).selectText("課税"));
    }
    d.press(d.e.incomeRegistry, d.e.lineOk);
}

const BooksRoad kRoads[] = {
    {"nothing", [](Driver&) {}, Component::None, ""},
    {"the same journal file loaded again",
     [](Driver& d) { journal::LoadJournal(d.system, journal::JournalOf(d.e.edition)); }, Component::None, ""},
    {"a changed journal file loaded",
     [](Driver& d) {
         CellTable journal = d.system.books.journal(d.e.edition).table();
         journal.setText(1, books::JournalLayoutOf(d.e.edition).amount, "7,000");
         books::SaveTableToFile(d.system.data.file(d.e.journalFile), journal);
         journal::LoadJournal(d.system, journal::JournalOf(d.e.edition));
     },
     Component::Journal, "仕訳日記帳"},
    {"a posting", Post, Component::Journal, "仕訳日記帳"},
    // The file that the posting wrote is what the journal held since.
    {"the journal file that a posting before wrote, loaded again",
     [](Driver& d) { journal::LoadJournal(d.system, journal::JournalOf(d.e.edition)); }, Component::None, "", Post},
    {"an opening registered and not saved", RegisterOpening, Component::Registries, ""},
    {"an income-statement line named and not saved", NameIncomeLine, Component::Registries, ""},
    {"the same registry file loaded again", [](Driver& d) { d.press(d.e.registry, d.e.registryReload); }, Component::None,
     ""},
    {"a changed registry file loaded",
     [](Driver& d) {
         books::SaveTableToFile(d.system.data.file(d.e.balanceSheetFile), BalanceSheetRegistry(d.e, "3,000"));
         d.press(d.e.registry, d.e.registryReload);
     },
     Component::Registries, ""},
    // The save rewrites the totals with the text they had, and the file with the bytes it had.
    {"the registry saved as it stands", [](Driver& d) { d.press(d.e.registry, d.e.registrySave); }, Component::None, ""},
    {"the registry file that a save before wrote, loaded again",
     [](Driver& d) { d.press(d.e.registry, d.e.registryReload); }, Component::None, "",
     [](Driver& d) {
         RegisterOpening(d);
         d.press(d.e.registry, d.e.registrySave);
     }},
    {"a rate changed", [](Driver& d) { WriteCp932(d.system.data.file(books::files::standardRate), "8\r\n"); },
     Component::Rates, "消費税率"},
    // Making a screen writes nothing of the books it shows (the test driver's look at a screen not yet
    // opened makes it).
    {"the screens that show the books made",
     [](Driver& d) {
         for (const char* screen : {d.e.journal, d.e.registry, d.e.incomeRegistry}) d.system.form(screen);
     },
     Component::None, ""},
};

class StillTheSameBooks : public SystemTest, public ::testing::WithParamInterface<const EditionCase*> {
protected:
    const EditionCase& e() const { return *GetParam(); }

    // Sales of January, July and October paid in cash, the registries, the rates.
    void writeBooks() {
        const auto& c = books::JournalLayoutOf(e().edition);
        CellTable journal(books::kJournalEntryRows + 1, e().tax ? 10 : 8);
        const char* dates[] = {"110", "710", "1010"};
        for (int row = 1; row <= 3; ++row) {
            journal.setText(row, c.voucher, std::to_string(row));
            journal.setText(row, c.date, dates[row - 1]);
            journal.setText(row, c.debitCode, "100");
            journal.setText(row, c.creditCode, "700");
            journal.setText(row, c.amount, "5,000");
            if (e().tax) {
                journal.setText(row, c.debitClass, "不課税");
                journal.setText(row, c.creditClass, "課税");
            }
        }
        books::SaveTableToFile(dir_ / e().journalFile, journal);
        WriteCp932(dir_ / (e().tax ? books::files::taxCounter : books::files::counter), "4\r\n");
        books::SaveTableToFile(dir_ / e().balanceSheetFile, BalanceSheetRegistry(e(), "1,000"));
        books::SaveTableToFile(dir_ / e().incomeStatementFile,
                               accounts::DefaultRegistryTable(e().edition, accounts::Registry::IncomeStatement));
        WriteCp932(dir_ / books::files::standardRate, "10\r\n");
        WriteCp932(dir_ / books::files::reducedRate, "8\r\n");
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, StillTheSameBooks, ::testing::ValuesIn(kEditions), EditionTestName);

TEST_P(StillTheSameBooks, AReaderFindsTheBooksChangedExactlyWhereARoadChangedWhatItReads) {
    for (const auto& reader : Readers()) {
        if (reader.isLedger && e().tax) continue;
        for (const auto& road : kRoads) {
            SCOPED_TRACE(std::string(reader.name) + " after " + road.name);
            writeBooks();
            ui::HeadlessDesktop desktop2;
            Program system2(desktop2, books::DataFolder{dir_});
            Driver d{system2, desktop2, e()};
            d.start();
            reader.reach(d);
            road.before(d);
            ASSERT_EQ(d.messages(), "");
            reader.leave(d);
            ASSERT_EQ(d.messages(), "");
            road.go(d);
            ASSERT_EQ(d.messages(), "");

            const Answer answer = reader.takeUp(d);
            // Every reader reads the journal; the no-tax edition reads no rates.
            const bool read = road.changes == Component::Journal || (road.changes == reader.reads &&
                                                                 (road.changes != Component::Rates || e().tax));
            EXPECT_EQ(answer.changed, read) << answer.said;
            if (read && !reader.isLedger) {
                EXPECT_NE(answer.said.find(std::string(road.word) + "が変わりました"), std::string::npos) << answer.said;
            }
            if (!answer.changed || reader.isLedger) {
                EXPECT_EQ(answer.said, "");
            }
        }
    }
}

}  // namespace
}  // namespace qurel::testing
