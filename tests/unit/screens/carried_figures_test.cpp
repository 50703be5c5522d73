// Figures that one press leaves for a later one: a month's carrier for its month-end balance sheet,
// the annual income for the annual balance sheet, the cells that a later quarter button reads. After
// any change of the journal or of the rates in between, however it came about, over another layout
// than the later press computes over, or left by a press that stopped partway, the later press
// refuses before it writes anything and names the button to press again; pressed again in order, the
// figures are those that a fresh start on the same files computes. A load of the same journal file is
// no change: the figure is taken up, and is what a fresh start computes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "accounts/registry_forms.h"
#include "books/journal_layout.h"
#include "books/table_file.h"
#include "editions.h"
#include "journal/journal_state.h"
#include "journal/posting.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

// The quarter buttons of the second half that the carries press: July's first, October's first and
// second.
const char* July(const EditionCase& e) { return e.secondHalfButtons.at(0); }
const char* October(const EditionCase& e) { return e.secondHalfButtons.at(2); }
const char* OctoberSecond(const EditionCase& e) { return e.secondHalfButtons.at(3); }

// A system on a data folder, driven through its buttons.
struct Driver {
    System& system;
    const EditionCase& e;

    void press(const std::string& form, const std::string& button) { system.form(form).button(button).click(); }
    void hideAll() {
        for (auto* form : std::vector(system.forms.visibleForms())) form->hide();
    }
    void start() {
        system.form("Form1").option("Option2").setValue(true);
        system.form("Form1").show();
        press("Form1", "Command1");
        press("Form18", e.editionButton);
    }
    // The way back to the statements: the main menu, its statements button (the journal loads),
    // then the statements menu's button.
    void statements(const char* button) {
        hideAll();
        system.form(e.mainMenu).show();
        press(e.mainMenu, e.statementsButton);
        press(e.statementsMenu, button);
    }
    void firstHalfInOrder() {
        for (const char* button : e.firstHalfButtons) press(e.firstHalf, button);
    }
};

// A step of a road, pressed on the driver.
using Road = std::function<void(Driver&)>;

// A figure left by one press and taken up by another: the road that computes it and ends on the
// screen of the taking press, that press, the caption that its refusal names, the road that
// computes it again in order, and the screen whose grid shows the result.
struct Carry {
    const char* name;
    Road compute;
    std::string takingScreen, takingButton;
    std::function<std::string(const EditionCase&)> pressAgain;
    Road again;
    std::function<std::string(const EditionCase&)> resultScreen;
};

std::vector<Carry> Carries() {
    return {
        {"month-end balance sheet",
         [](Driver& d) {
             d.statements("Command2");
             d.press(d.e.monthlyIncome, "Command1");
             d.press(d.e.monthlyIncome, d.e.monthlyNextPage);
         },
         "monthlyBalance", "Command2", [](const EditionCase& e) { return e.tax ? "１　月" : "1月"; },
         [](Driver& d) {
             d.press(d.e.monthlyBalance, "Command15");
             d.press(d.e.monthlyIncome, "Command1");
             d.press(d.e.monthlyIncome, d.e.monthlyNextPage);
             d.press(d.e.monthlyBalance, "Command2");
         },
         [](const EditionCase& e) { return e.monthlyBalance; }},
        {"annual balance sheet",
         [](Driver& d) {
             d.statements("Command1");
             d.press(d.e.annualIncome, "Command1");
             d.press(d.e.annualIncome, "Command2");
         },
         "annualBalance", "Command1", [](const EditionCase&) { return "Ｏ　Ｋ"; },
         [](Driver& d) {
             d.statements("Command1");
             d.press(d.e.annualIncome, "Command1");
             d.press(d.e.annualIncome, "Command2");
             d.press(d.e.annualBalance, "Command1");
         },
         [](const EditionCase& e) { return e.annualBalance; }},
        {"second button of January to March",
         [](Driver& d) {
             d.statements("Command3");
             d.press(d.e.firstHalf, d.e.firstHalfButtons[0]);
         },
         "firstHalf", "second", [](const EditionCase& e) { return e.tax ? "１月～３月の売上ー経費" : "1月～3月の売上-経費"; },
         [](Driver& d) {
             d.press(d.e.firstHalf, d.e.firstHalfButtons[0]);
             d.press(d.e.firstHalf, d.e.firstHalfButtons[1]);
         },
         [](const EditionCase& e) { return e.firstHalf; }},
        {"July over the first half",
         [](Driver& d) {
             d.statements("Command3");
             d.firstHalfInOrder();
             d.press(d.e.firstHalf, d.e.toSecondHalf);
         },
         "secondHalf", "july", [](const EditionCase& e) { return e.tax ? "１月～３月の売上ー経費" : "1月～3月の売上-経費"; },
         [](Driver& d) {
             d.statements("Command3");
             d.firstHalfInOrder();
             d.press(d.e.firstHalf, d.e.toSecondHalf);
             d.press(d.e.secondHalf, July(d.e));
         },
         [](const EditionCase& e) { return e.secondHalf; }},
        {"second button of October to December",
         [](Driver& d) {
             d.statements("Command3");
             d.press(d.e.firstHalf, d.e.toSecondHalf);
             d.press(d.e.secondHalf, October(d.e));
         },
         "secondHalf", "octoberSecond",
         [](const EditionCase& e) { return e.tax ? "１０月～１２月の売上-経費" : "10月～12月売上-経費"; },
         [](Driver& d) {
             d.press(d.e.secondHalf, October(d.e));
             d.press(d.e.secondHalf, OctoberSecond(d.e));
         },
         [](const EditionCase& e) { return e.secondHalf; }},
    };
}

// The taking press of a carry, on the edition's screens.
std::pair<std::string, std::string> TakingPress(const Carry& c, const EditionCase& e) {
    auto screen = [&e](const std::string& role) -> std::string {
        if (role == "monthlyBalance") return e.monthlyBalance;
        if (role == "annualBalance") return e.annualBalance;
        if (role == "firstHalf") return e.firstHalf;
        return e.secondHalf;
    };
    std::string button = c.takingButton;
    if (button == "second") button = e.firstHalfButtons[1];
    if (button == "july") button = July(e);
    if (button == "octoberSecond") button = OctoberSecond(e);
    return {screen(c.takingScreen), button};
}

// A change of the state between the two presses, as any road to the journal or the rates makes it.
struct Change {
    const char* name;
    const char* what;  // the word of the refusal; none where the road leaves the books as they were
    bool taxOnly;
    Road make;
};

void Type(System& s, const std::string& form, const std::string& box, const std::string& text) {
    s.form(form).textBox(box).type(text);
}

const Change kChanges[] = {
    {"a posting", "仕訳日記帳", false,
     [](Driver& d) {
         // A sale of March, through the journal screen's posting button.
         const std::string j = d.e.journal;
         Type(d.system, j, "Text1", "315");
         Type(d.system, j, "Text2", "100");
         Type(d.system, j, "Text3", "700");
         Type(d.system, j, d.e.amountBox, "1,000");
         Type(d.system, j, d.e.tax ? "Text6" : "Text5", "sale");
         d.press(j, d.e.postButton);
     }},
    {"a correction", "仕訳日記帳", false,
     [](Driver& d) {
         // The January sale recalled and stored with another amount.
         const std::string j = d.e.journal;
         Type(d.system, j, d.e.tax ? "Text8" : "Text7", "1");
         d.press(j, d.e.tax ? "Command4" : "Command2");
         Type(d.system, j, d.e.amountBox, "6,000");
         d.press(j, d.e.tax ? "Command5" : "Command1");
     }},
    {"a journal file loaded again", "仕訳日記帳", false,
     [](Driver& d) {
        const auto& c = books::JournalLayoutOf(d.e.edition);
        CellTable copy = d.system.books.journal(d.e.edition).table();
         copy.setText(1, c.amount, "7,000");
         books::SaveTableToFile(d.system.data.file(d.e.tax ? books::files::taxJournal : books::files::journal), copy);
         journal::LoadJournal(d.system, journal::JournalOf(d.e.edition));
     }},
    // The same file loaded again gives every cell the text it had: the books are the same, and a figure
    // computed before is taken up (no road of the screens takes one up across such a load: the
    // statements menu loads the layouts too).
    {"the same journal file loaded again", nullptr, false,
     [](Driver& d) { journal::LoadJournal(d.system, journal::JournalOf(d.e.edition)); }},
    {"a rate", "消費税率", true,
     [](Driver& d) { WriteCp932(d.system.data.file(books::files::standardRate), "8\r\n"); }},
};

class CarriedFigures : public SystemTest, public ::testing::WithParamInterface<const EditionCase*> {
protected:
    const EditionCase& e() const { return *GetParam(); }

    // Sales of January, July and October, each paid in cash; the registries are the default charts.
    // With `stopAtLine21`, a January entry on 外注工賃 (line 21) whose amount is no number stops every
    // income statement there, after lines 1 to 20.
    void writeBooks(bool stopAtLine21 = false) {
        const auto& c = books::JournalLayoutOf(e().edition);
        CellTable journal(6000, e().tax ? 10 : 8);
        const char* entries[][4] = {{"110", "100", "700", "5,000"}, {"710", "100", "700", "2,000"},
                                    {"1010", "100", "700", "4,000"}, {"120", "900", "100", "abc"}};
        const int rows = stopAtLine21 ? 4 : 3;
        for (int row = 1; row <= rows; ++row) {
            const auto& entry = entries[row - 1];
            journal.setText(row, c.voucher, std::to_string(row));
            journal.setText(row, c.date, entry[0]);
            journal.setText(row, c.debitCode, entry[1]);
            journal.setText(row, c.creditCode, entry[2]);
            journal.setText(row, c.amount, entry[3]);
            if (e().tax) {
                const bool sale = std::string(entry[2]) == "700";
                journal.setText(row, c.debitClass, sale ? "不課税" : "課税");
                journal.setText(row, c.creditClass, sale ? "課税" : "不課税");
            }
        }
        books::SaveTableToFile(dir_ / (e().tax ? books::files::taxJournal : books::files::journal), journal);
        WriteCp932(dir_ / (e().tax ? books::files::taxCounter : books::files::counter),
                   std::to_string(rows + 1) + "\r\n");
        if (e().tax) {
            WriteCp932(dir_ / books::files::standardRate, "10\r\n");
            WriteCp932(dir_ / books::files::reducedRate, "8\r\n");
        }
    }

    // What a fresh start on the same files shows after the carry's road computed in order.
    std::vector<std::string> freshResult(const Carry& carry) {
        ui::HeadlessDesktop freshDesktop;
        Program fresh(freshDesktop, books::DataFolder{dir_});
        Driver d{fresh, e()};
        d.start();
        carry.compute(d);
        const auto [screen, button] = TakingPress(carry, e());
        d.press(screen, button);
        EXPECT_TRUE(freshDesktop.messages.empty()) << freshDesktop.messages[0].text;
        return rowsOf(fresh, carry.resultScreen(e()));
    }

    static std::vector<std::string> rowsOf(System& s, const std::string& screen) {
        std::vector<std::string> rows;
        const auto& grid = s.form(screen).grid();
        for (int r = 0; r < grid.rows(); ++r) rows.push_back(grid.rowText(r));
        return rows;
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, CarriedFigures, ::testing::ValuesIn(kEditions), EditionTestName);

TEST_P(CarriedFigures, ATakenUpFigureOfAnotherJournalOrRateIsRefusedAndPressedAgainReflectsTheChange) {
    for (const auto& carry : Carries())
        for (const auto& change : kChanges) {
            if (change.taxOnly && !e().tax) continue;
            SCOPED_TRACE(std::string(carry.name) + " after " + change.name);
            writeBooks();
            ui::HeadlessDesktop desktop2;
            Program system2(desktop2, books::DataFolder{dir_});
            Driver d{system2, e()};
            d.start();
            carry.compute(d);
            const auto [screen, button] = TakingPress(carry, e());
            const std::string caption = system2.form(screen).button(button).caption;
            const std::vector<std::string> before = rowsOf(system2, carry.resultScreen(e()));
            ASSERT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;

            change.make(d);
            ASSERT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;
            d.press(screen, button);
            if (!change.what) {
                EXPECT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;
                EXPECT_EQ(rowsOf(system2, carry.resultScreen(e())), freshResult(carry));
                continue;
            }
            ASSERT_EQ(desktop2.messages.size(), 1u);
            const std::string& refusal = desktop2.messages[0].text;
            EXPECT_NE(refusal.find("「" + caption + "」は計算できません"), std::string::npos) << refusal;
            EXPECT_NE(refusal.find(std::string(change.what) + "が変わりました"), std::string::npos) << refusal;
            EXPECT_NE(refusal.find("「" + carry.pressAgain(e()) + "」"), std::string::npos) << refusal;
            EXPECT_EQ(rowsOf(system2, carry.resultScreen(e())), before);

            desktop2.messages.clear();
            carry.again(d);
            EXPECT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;
            const auto result = rowsOf(system2, carry.resultScreen(e()));
            EXPECT_EQ(result, freshResult(carry));
            const auto& grid = system2.form(carry.resultScreen(e())).grid();
            if (grid.rows() == 26) {  // a balance sheet balances
                EXPECT_EQ(grid.text(25, grid.cols() / 2 - 1), grid.text(25, grid.cols() - 1));
                EXPECT_NE(grid.text(25, grid.cols() - 1), "");
            }
        }
}

// A press over a changed journal that stops at its first line leaves no figure the balance sheet
// takes up: the annual statement stops before it writes a cell, so its lines and their basis stay
// those of the earlier press, over the earlier journal; the monthly one has emptied line 1 first, so
// it stopped partway.
TEST_P(CarriedFigures, AFigureLeftByAPressThatStoppedPartwayIsRefused) {
    struct Case {
        const char* carry;
        const char* EditionCase::*screen;  // the press that computes the figure again, on its screen
        const char* reason;                // what the refusal says of that press
    };
    const Case cases[] = {{"annual balance sheet", &EditionCase::annualIncome, "を計算した後で、仕訳日記帳が変わりました"},
                          {"month-end balance sheet", &EditionCase::monthlyIncome, "の計算が途中で止まりました"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carry);
        const auto carries = Carries();
        const auto& carry = *std::find_if(carries.begin(), carries.end(),
                                          [&c](const Carry& k) { return std::string(k.name) == c.carry; });
        writeBooks();
        ui::HeadlessDesktop desktop2;
        Program system2(desktop2, books::DataFolder{dir_});
        Driver d{system2, e()};
        d.start();
        carry.compute(d);
        ASSERT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;

        // The January sale's amount no longer reads as a number, and the journal is loaded again: the
        // income statement's computation now stops at its first line and leaves line 43 as it was.
        const auto edition = e().edition;
        CellTable copy = system2.books.journal(edition).table();
        copy.setText(1, books::JournalLayoutOf(edition).amount, "abc");
        books::SaveTableToFile(dir_ / (e().tax ? books::files::taxJournal : books::files::journal), copy);
        journal::LoadJournal(system2, journal::JournalOf(edition));
        d.press(e().*c.screen, "Command1");
        ASSERT_EQ(desktop2.messages.size(), 1u) << "the computation over the changed journal stops";
        desktop2.messages.clear();

        const auto [screen, button] = TakingPress(carry, e());
        const std::vector<std::string> before = rowsOf(system2, carry.resultScreen(e()));
        d.press(screen, button);
        ASSERT_EQ(desktop2.messages.size(), 1u) << "a figure of the earlier journal is taken up";
        const std::string& refusal = desktop2.messages[0].text;
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("「" + carry.pressAgain(e()) + "」をもう一度押してください"), std::string::npos) << refusal;
        EXPECT_EQ(rowsOf(system2, carry.resultScreen(e())), before);
    }
}

// A press that stops partway, after it has written some of its cells, leaves figures of no basis:
// every later press that takes them up is refused before it writes anything, naming that press, even
// where the cells were never computed whole since the layout was loaded, and whatever changed or did
// not change since. The same roads without the failing entry give the figures they always gave.
TEST_P(CarriedFigures, APressThatStoppedPartwayLeavesNoFigureALaterPressTakesUp) {
    using E = const EditionCase&;
    using P = std::pair<std::string, std::string>;  // a screen and its button
    struct Case {
        const char* name;
        const char* statementsButton;
        P (*stopping)(E);                          // the press that stops at line 21
        std::string (*named)(const std::string&);  // how a refusal names it, from its caption
        Road toTaking;                             // from there to the screen of the taking press
        P (*taking)(E);
        int row, month;  // a figure the taking press writes: its row, and its month of the half (0: a balance)
        const char* noTaxFigure;
        const char* taxFigure;  // at the standard rate of 10 %
    };
    const Case cases[] = {
        {"annual balance sheet", "Command1", [](E e) { return P{e.annualIncome, "Command1"}; },
         [](const std::string&) -> std::string { return "年次損益計算書"; },
         [](Driver& d) { d.press(d.e.annualIncome, "Command2"); }, [](E e) { return P{e.annualBalance, "Command1"}; },
         24, 0, "11,000", "9,999"},
        {"month-end balance sheet", "Command2", [](E e) { return P{e.monthlyIncome, "Command1"}; },
         [](const std::string& caption) { return "月次損益計算書の「" + caption + "」"; },
         [](Driver& d) { d.press(d.e.monthlyIncome, d.e.monthlyNextPage); },
         [](E e) { return P{e.monthlyBalance, "Command2"}; }, 24, 0, "5,000", "4,545"},
        {"April to June over January to March", "Command3", [](E e) { return P{e.firstHalf, e.firstHalfButtons[0]}; },
         [](const std::string& caption) { return "「" + caption + "」"; }, [](Driver&) {},
         [](E e) { return P{e.firstHalf, e.firstHalfButtons[2]}; }, 1, 4, "0", "0"},
        {"July over the first half", "Command3", [](E e) { return P{e.firstHalf, e.firstHalfButtons[0]}; },
         [](const std::string& caption) { return "「" + caption + "」"; },
         [](Driver& d) {
             for (std::size_t b = 1; b < d.e.firstHalfButtons.size(); ++b) d.press(d.e.firstHalf, d.e.firstHalfButtons[b]);
             d.press(d.e.firstHalf, d.e.toSecondHalf);
         },
         [](E e) { return P{e.secondHalf, July(e)}; }, 1, 1, "2,000", "1,818"},
    };
    for (const auto& c : cases)
        for (const bool stops : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (stops ? ", the first press stops at line 21" : ", nothing changed"));
            writeBooks(stops);
            ui::HeadlessDesktop desktop2;
            Program system2(desktop2, books::DataFolder{dir_});
            Driver d{system2, e()};
            d.start();
            d.statements(c.statementsButton);
            const auto [stopScreen, stopButton] = c.stopping(e());
            const auto [screen, button] = c.taking(e());
            d.press(stopScreen, stopButton);
            if (stops) {
                ASSERT_EQ(desktop2.messages.size(), 1u) << "the press stops at line 21";
                EXPECT_NE(desktop2.messages[0].text.find("数字ではありません"), std::string::npos)
                    << desktop2.messages[0].text;
                desktop2.messages.clear();
                // The rates change (tax edition), or an entry is posted: the cells the press wrote
                // are of neither state.
                if (e().tax)
                    WriteCp932(system2.data.file(books::files::standardRate), "8\r\n");
                else
                    kChanges[0].make(d);
            }
            c.toTaking(d);
            const std::vector<std::string> before = rowsOf(system2, screen);
            if (stops) desktop2.messages.clear();  // of presses on the way, refused or stopped in their turn
            d.press(screen, button);
            const auto& grid = system2.form(screen).grid();
            if (!stops) {
                EXPECT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;
                const int col = c.month == 0 ? grid.cols() - 1 : (e().tax ? 3 : 2) + c.month - 1;
                EXPECT_EQ(grid.text(c.row, col), e().tax ? c.taxFigure : c.noTaxFigure);
                continue;
            }
            ASSERT_EQ(desktop2.messages.size(), 1u);
            const std::string& refusal = desktop2.messages[0].text;
            const std::string stopCaption = system2.form(stopScreen).button(stopButton).caption;
            EXPECT_NE(refusal.find("「" + system2.form(screen).button(button).caption + "」は計算できません: " +
                                   c.named(stopCaption) + "の計算が途中で止まりました。"),
                      std::string::npos)
                << refusal;
            EXPECT_NE(refusal.find("「" + stopCaption + "」"), std::string::npos) << refusal;
            EXPECT_EQ(rowsOf(system2, screen), before);
        }
}

// July subtracts the first half's cells line by line over the codes of its own screen: a registry
// saved between the month-by-month button and the next page gives the two halves two layouts, and
// July refuses the first half's cells, naming the first press to do again; pressed again in order,
// the figures are those of a fresh start. With the registry unchanged July takes them up.
TEST_P(CarriedFigures, JulyTakesUpTheFirstHalfOnlyOverTheLayoutItComputesOver) {
    const auto carries = Carries();
    const auto& carry = *std::find_if(carries.begin(), carries.end(),
                                      [](const Carry& k) { return std::string(k.name) == "July over the first half"; });
    const auto edition = e().edition;
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "the registry saved between the halves" : "nothing changed");
        writeBooks();
        std::filesystem::remove(dir_ / (e().tax ? books::files::taxIncomeStatement : books::files::incomeStatement));
        ui::HeadlessDesktop desktop2;
        Program system2(desktop2, books::DataFolder{dir_});
        Driver d{system2, e()};
        d.start();
        d.statements("Command3");
        d.firstHalfInOrder();
        if (saved) {
            // Line 1 names another account.
            CellTable registry = accounts::DefaultRegistryTable(edition, accounts::Registry::IncomeStatement);
            registry.setText(1, 0, "701");
            books::SaveTableToFile(dir_ / (e().tax ? books::files::taxIncomeStatement : books::files::incomeStatement),
                                   registry);
        }
        d.press(e().firstHalf, e().toSecondHalf);
        const std::vector<std::string> before = rowsOf(system2, e().secondHalf);
        d.press(e().secondHalf, July(e()));
        const int july = e().amountCol;
        if (!saved) {
            EXPECT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;
            EXPECT_EQ(system2.form(e().secondHalf).grid().text(1, july), e().tax ? "1,818" : "2,000");
            continue;
        }
        ASSERT_EQ(desktop2.messages.size(), 1u);
        const std::string& refusal = desktop2.messages[0].text;
        const std::string first = system2.form(e().firstHalf).button(e().firstHalfButtons[0]).caption;
        EXPECT_NE(refusal.find("「" + first + "」を計算した後で、勘定科目の表が変わりました"), std::string::npos)
            << refusal;
        EXPECT_EQ(rowsOf(system2, e().secondHalf), before);

        desktop2.messages.clear();
        carry.again(d);
        EXPECT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;
        EXPECT_EQ(rowsOf(system2, e().secondHalf), freshResult(carry));
    }
}

// October subtracts no earlier quarter: its first button computes whatever the first half's cells
// were computed over.
TEST_P(CarriedFigures, OctoberTakesUpNoEarlierQuarter) {
    writeBooks();
    ui::HeadlessDesktop desktop2;
    Program system2(desktop2, books::DataFolder{dir_});
    Driver d{system2, e()};
    d.start();
    d.statements("Command3");
    d.firstHalfInOrder();
    d.press(e().firstHalf, e().toSecondHalf);
    kChanges[0].make(d);  // a March sale posted
    d.press(e().secondHalf, October(e()));
    EXPECT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;
    EXPECT_EQ(system2.form(e().secondHalf).grid().text(1, (e().tax ? 3 : 2) + 3), e().tax ? "3,636" : "4,000");
}
}  // namespace
}  // namespace qurel::testing
