// Figures that one press leaves for a later one: a month's carrier for its month-end balance sheet,
// the annual income for the annual balance sheet, the cells that a later quarter button reads. After
// any change of the journal or of the rates in between, however it came about, the later press
// refuses before it writes anything and names the button to press again; pressed again in order, the
// figures are those that a fresh start on the same files computes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/journal_layout.h"
#include "common/table_file.h"
#include "journal/posting.h"
#include "screens_fixture.h"

namespace qurel::testing {
namespace {

// What the test needs of each edition, written out independently of the screens' own tables.
struct EditionCase {
    bool tax;
    const char* edition;  // Form18's button
    const char* mainMenu;
    const char* statementsButton;
    const char* statementsMenu;
    const char* annualIncome;
    const char* annualBalance;
    const char* monthlyIncome;
    const char* monthlyBalance;
    const char* monthlyNextPage;
    const char* firstHalf;
    const char* secondHalf;
    std::vector<const char*> firstHalfButtons;  // January to June, in order
    const char* nextPage;                       // on the first half
    const char* july;                           // the third quarter's first button
    const char* october, *octoberSecond;        // the fourth quarter's first two buttons
    const char* journalScreen;
};

const EditionCase kNoTax{false, "Command1", "Form13", "Command3", "Form9", "Form10", "Form11", "Form5", "Form12",
                         "Command14", "Form8", "Form17", {"Command1", "Command6", "Command4", "Command7"},
                         "Command2", "Command1", "Command5", "Command9", "form2"};
const EditionCase kTax{true, "Command2", "Form19", "Command6", "Form29", "Form30", "Form31", "Form32", "Form33",
                       "Command13", "Form34", "Form35", {"Command1", "Command2", "Command3", "Command4"},
                       "Command5", "Command1", "Command3", "Command4", "Form25"};
const EditionCase* const kEditions[] = {&kNoTax, &kTax};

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
        press("Form18", e.edition);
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
             d.press(d.e.firstHalf, d.e.nextPage);
         },
         "secondHalf", "july", [](const EditionCase& e) { return e.tax ? "１月～３月の売上ー経費" : "1月～3月の売上-経費"; },
         [](Driver& d) {
             d.statements("Command3");
             d.firstHalfInOrder();
             d.press(d.e.firstHalf, d.e.nextPage);
             d.press(d.e.secondHalf, d.e.july);
         },
         [](const EditionCase& e) { return e.secondHalf; }},
        {"second button of October to December",
         [](Driver& d) {
             d.statements("Command3");
             d.press(d.e.firstHalf, d.e.nextPage);
             d.press(d.e.secondHalf, d.e.october);
         },
         "secondHalf", "octoberSecond",
         [](const EditionCase& e) { return e.tax ? "１０月～１２月の売上-経費" : "10月～12月売上-経費"; },
         [](Driver& d) {
             d.press(d.e.secondHalf, d.e.october);
             d.press(d.e.secondHalf, d.e.octoberSecond);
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
    if (button == "july") button = e.july;
    if (button == "octoberSecond") button = e.octoberSecond;
    return {screen(c.takingScreen), button};
}

// A change of the state between the two presses, as any road to the journal or the rates makes it.
struct Change {
    const char* name;
    const char* what;  // the word of the refusal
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
         const std::string j = d.e.journalScreen;
         Type(d.system, j, "Text1", "315");
         Type(d.system, j, "Text2", "100");
         Type(d.system, j, "Text3", "700");
         Type(d.system, j, d.e.tax ? "Text5" : "Text4", "1,000");
         Type(d.system, j, d.e.tax ? "Text6" : "Text5", "sale");
         d.press(j, d.e.tax ? "Command2" : "Command1");
     }},
    {"a correction", "仕訳日記帳", false,
     [](Driver& d) {
         // The January sale recalled and stored with another amount.
         const std::string j = d.e.journalScreen;
         Type(d.system, j, d.e.tax ? "Text8" : "Text7", "1");
         d.press(j, d.e.tax ? "Command4" : "Command2");
         Type(d.system, j, d.e.tax ? "Text5" : "Text4", "6,000");
         d.press(j, d.e.tax ? "Command5" : "Command1");
     }},
    {"a journal file loaded again", "仕訳日記帳", false,
     [](Driver& d) {
         auto& grid = d.system.form(d.e.journalScreen).grid();
         const auto& c = journal::JournalLayoutOf(d.e.tax ? Edition::Tax : Edition::NoTax);
         ui::Grid copy = grid;
         copy.setText(1, c.amount, "7,000");
         SaveGridToFile(d.system.data.file(d.e.tax ? files::taxJournal : files::journal), copy);
         journal::LoadJournal(d.system, journal::JournalOf(d.e.tax ? Edition::Tax : Edition::NoTax));
     }},
    // The same file loaded again rewrites every cell with the text it had: a figure computed before is
    // refused all the same (no road of the screens takes one up across such a load: the statements
    // menu loads the layouts too).
    {"the same journal file loaded again", "仕訳日記帳", false,
     [](Driver& d) { journal::LoadJournal(d.system, journal::JournalOf(d.e.tax ? Edition::Tax : Edition::NoTax)); }},
    {"a rate", "消費税率", true,
     [](Driver& d) { WriteCp932(d.system.data.file(files::standardRate), "8\r\n"); }},
};

class CarriedFigures : public ScreensTest, public ::testing::WithParamInterface<const EditionCase*> {
protected:
    const EditionCase& e() const { return *GetParam(); }

    // Sales of January, July and October, each paid in cash; the registries are the default charts.
    void writeBooks() {
        const auto& c = journal::JournalLayoutOf(e().tax ? Edition::Tax : Edition::NoTax);
        ui::Grid journal(6000, e().tax ? 10 : 8);
        const char* sales[][2] = {{"110", "5,000"}, {"710", "2,000"}, {"1010", "4,000"}};
        for (int row = 1; row <= 3; ++row) {
            journal.setText(row, c.voucher, std::to_string(row));
            journal.setText(row, c.date, sales[row - 1][0]);
            journal.setText(row, c.debitCode, "100");
            journal.setText(row, c.creditCode, "700");
            journal.setText(row, c.amount, sales[row - 1][1]);
            if (e().tax) journal.setText(row, c.debitClass, "不課税"), journal.setText(row, c.creditClass, "課税");
        }
        SaveGridToFile(dir_ / (e().tax ? files::taxJournal : files::journal), journal);
        WriteCp932(dir_ / (e().tax ? files::taxCounter : files::counter), "4\r\n");
        if (e().tax) {
            WriteCp932(dir_ / files::standardRate, "10\r\n");
            WriteCp932(dir_ / files::reducedRate, "8\r\n");
        }
    }

    // What a fresh start on the same files shows after the carry's road computed in order.
    std::vector<std::string> freshResult(const Carry& carry) {
        ui::HeadlessDesktop freshDesktop;
        System fresh(freshDesktop, DataFolder{dir_});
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

INSTANTIATE_TEST_SUITE_P(Editions, CarriedFigures, ::testing::ValuesIn(kEditions),
                         [](const auto& param) { return std::string(param.param->tax ? "Tax" : "NoTax"); });

TEST_P(CarriedFigures, ATakenUpFigureOfAnotherJournalOrRateIsRefusedAndPressedAgainReflectsTheChange) {
    for (const auto& carry : Carries())
        for (const auto& change : kChanges) {
            if (change.taxOnly && !e().tax) continue;
            SCOPED_TRACE(std::string(carry.name) + " after " + change.name);
            writeBooks();
            ui::HeadlessDesktop desktop2;
            System system2(desktop2, DataFolder{dir_});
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

// A press that stops partway over a changed journal leaves the figures of its earlier press where it
// did not reach: those keep the basis they were computed over, so the balance sheet that takes them up
// still refuses them.
TEST_P(CarriedFigures, AFigureLeftByAPressThatStoppedPartwayIsRefused) {
    struct Case {
        const char* carry;
        const char* EditionCase::*screen;  // the press that computes the figure again, on its screen
    };
    const Case cases[] = {{"annual balance sheet", &EditionCase::annualIncome},
                          {"month-end balance sheet", &EditionCase::monthlyIncome}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carry);
        const auto carries = Carries();
        const auto& carry = *std::find_if(carries.begin(), carries.end(),
                                          [&c](const Carry& k) { return std::string(k.name) == c.carry; });
        writeBooks();
        ui::HeadlessDesktop desktop2;
        System system2(desktop2, DataFolder{dir_});
        Driver d{system2, e()};
        d.start();
        carry.compute(d);
        ASSERT_TRUE(desktop2.messages.empty()) << desktop2.messages[0].text;

        // The January sale's amount no longer reads as a number, and the journal is loaded again: the
        // income statement's computation now stops at its first line and leaves line 43 as it was.
        const auto edition = e().tax ? Edition::Tax : Edition::NoTax;
        ui::Grid copy = system2.form(e().journalScreen).grid();
        copy.setText(1, journal::JournalLayoutOf(edition).amount, "abc");
        SaveGridToFile(dir_ / (e().tax ? files::taxJournal : files::journal), copy);
        journal::LoadJournal(system2, journal::JournalOf(edition));
        d.press(e().*c.screen, "Command1");
        ASSERT_EQ(desktop2.messages.size(), 1u) << "the computation over the changed journal stops";
        desktop2.messages.clear();

        const auto [screen, button] = TakingPress(carry, e());
        const std::vector<std::string> before = rowsOf(system2, carry.resultScreen(e()));
        d.press(screen, button);
        ASSERT_EQ(desktop2.messages.size(), 1u) << "a figure of the earlier journal is taken up";
        EXPECT_NE(desktop2.messages[0].text.find("仕訳日記帳が変わりました"), std::string::npos)
            << desktop2.messages[0].text;
        EXPECT_EQ(rowsOf(system2, carry.resultScreen(e())), before);
    }
}
}  // namespace
}  // namespace qurel::testing
