// A notice that tells the user which button to press, or on which screen, names it as its caption
// reads on that screen.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "edition_driver.h"
#include "editions.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

class Notices : public SystemTest {
protected:
    // The tax edition on the first day's road: the rates, one entry, the registries saved.
    void SetUp() override {
        WriteCp932(dir_ / "data03zei.txt", "10\r\n");
        WriteCp932(dir_ / "data03zei2.txt", "8\r\n");
        WriteCp932(dir_ / "data03no2.txt", "2\r\n");
        WriteCp932(dir_ / "data03ca2.txt", "1\t110\t100\t現金\t不課税\t700\t売上（雑収入含）\t課税\t1,100\t売上\r\n");
        system.start();
        system.form("Form1").option("Option2").click();
        system.form("Form1").button("Command1").click();
        system.form("Form18").button("Command2").click();
        system.form("Form23").button("Command8").click();
        system.form("Form24").button("Command5").click();
        desktop.messages.clear();
    }
    std::string quoted(const std::string& form, const std::string& button) {
        return "「" + system.form(form).button(button).caption + "」";
    }
    // The one message shown since the last look.
    std::string message() {
        const auto count = desktop.messages.size();
        const std::string text = count == 1 ? desktop.messages[0].text : "(" + std::to_string(count) + " messages)";
        desktop.messages.clear();
        return text;
    }
};

TEST_F(Notices, NameButtonsAndScreensAsTheirCaptionsRead) {
    // "O K" while a recalled entry awaits its correction: the posting and the correction button.
    system.form("Form19").button("Command5").click();
    auto& journal = system.form("Form25");
    journal.textBox("Text8").type("1");
    journal.button("Command4").click();
    journal.button("Command2").click();
    const std::string refusal = message();
    EXPECT_NE(refusal.find(quoted("Form25", "Command2") + "ではなく"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(quoted("Form25", "Command5") + "を押してください"), std::string::npos) << refusal;
    journal.button("Command3").click();

    // A deduction chosen before the annual income statement is computed: its compute button.
    system.form("Form19").button("Command6").click();
    system.form("Form29").button("Command1").click();
    auto& annual = system.form("Form30");
    annual.list("List1").clickItem(0);
    const std::string deduction = message();
    EXPECT_NE(deduction.find("金額表示の" + quoted("Form30", "Command1")), std::string::npos) << deduction;
    annual.button("Command2").click();
    system.form("Form31").button("Command2").click();

    // A quarter pressed before the one it reads: that button, on its half-year screen as the screen's
    // first and last month columns head it.
    system.form("Form19").button("Command6").click();
    system.form("Form29").button("Command3").click();
    auto& half = system.form("Form34");
    half.button("Command3").click();
    const std::string order = message();
    const std::string screen =
        "月次推移損益計算書（" + half.grid().text(0, 3) + "～" + half.grid().text(0, 8) + "）";
    EXPECT_NE(order.find(screen + "の" + quoted("Form34", "Command1")), std::string::npos) << order;
}

// A rate that stops a computation of the tax edition tells where the rates are set: the menu's rate
// box and its button, as their captions read. A rate never registered (no file, or no rate in it) is
// a step to take first, and its notice shows alone on every screen, the ledger's too (whose guard's
// words would send the user to its code box); a rate file that holds no usable rate is a cause in the
// files, under the words of an operation abandoned on every screen (the ledger's ＯＫ as its tax-ledger
// buttons), and names the road as well.
TEST_F(Notices, ARateThatStopsAComputationNamesWhereTheRatesAreSet) {
    struct Case {
        const char* what;
        std::optional<std::string> standard, reduced;  // the files' text; none: no file
        bool reducedRoad;  // the reduced rate's box, else the standard rate's
        bool notice;
    };
    const Case cases[] = {
        {"neither rate registered", std::nullopt, std::nullopt, false, true},
        {"the reduced rate never registered", "10\r\n", std::nullopt, true, true},
        {"a file of zero bytes", "", "8\r\n", false, true},
        {"a blank line", "  \r\n", "8\r\n", false, true},
        {"a rate that is no number", "abc\r\n", "8\r\n", false, false},
        {"a negative rate", "10\r\n", "-8\r\n", true, false},
    };
    // Each press from its screen, reached as a user reaches it.
    struct Press {
        std::vector<std::pair<const char*, const char*>> road;
        const char* form;
        const char* button;
    };
    const Press presses[] = {
        {{{"Form19", "Command6"}, {"Form29", "Command1"}}, "Form30", "Command1"},
        {{{"Form19", "Command6"}, {"Form29", "Command1"}}, "Form31", "Command1"},
        {{{"Form19", "Command6"}, {"Form29", "Command2"}}, "Form32", "Command5"},
        {{{"Form19", "Command6"}, {"Form29", "Command3"}}, "Form34", "Command1"},
        {{{"Form19", "Command5"}, {"Form25", "Command1"}}, "Form27", "Command3"},
        {{{"Form19", "Command5"}, {"Form25", "Command1"}}, "Form27", "Command5"},
        {{{"Form19", "Command5"}, {"Form25", "Command1"}}, "Form27", "Command6"},
    };
    auto& menu = system.form("Form19");
    for (const auto& c : cases) {
        for (const auto& press : presses) {
            SCOPED_TRACE(std::string(c.what) + ", " + press.form + "." + press.button);
            for (const auto& [name, text] : {std::pair{"data03zei.txt", c.standard}, std::pair{"data03zei2.txt", c.reduced}}) {
                std::filesystem::remove(file(name));
                if (text) WriteCp932(file(name), *text);
            }
            for (const auto& [form, button] : press.road) system.form(form).button(button).click();
            if (std::string(press.form) == "Form27") system.form("Form27").textBox("Text1").text = "700";
            desktop.messages.clear();
            system.form(press.form).button(press.button).click();
            const std::string shown = message();

            const std::string road = "メニューの「" + menu.label(c.reducedRoad ? "Label12" : "Label8").caption +
                                     "」に税率を入れて「" + menu.button(c.reducedRoad ? "Command7" : "Command2").caption +
                                     "」を押してください";
            const std::string path = file(c.reducedRoad ? "data03zei2.txt" : "data03zei.txt").string();
            if (c.notice) {
                const std::string notice = "消費税率が登録されていません: " + path + "\n" + road;
                EXPECT_EQ(shown, notice);
            } else {
                EXPECT_EQ(shown.rfind("処理を中断しました。データは最後に保存した状態のままです。\n", 0), 0u) << shown;
                EXPECT_NE(shown.find(path), std::string::npos) << shown;
                EXPECT_TRUE(shown.ends_with("\n" + road)) << shown;
            }
            system.form(press.form).hide();
            menu.show();
        }
    }
}

// One cause, one head: a journal file that its load refused (the no-tax journal saved in UTF-8) stops
// every operation over the journal with the cause in the files, under the words of an operation
// abandoned (a recall, the ledger, the statements), or, for a posting, the words that the entry is not
// stored; never under the words that ask the user to check what was typed. The journal screen opens
// over the refused load and keeps what it held.
class RefusedJournal : public SystemTest {};

TEST_F(RefusedJournal, HasOneHeadOnEveryScreen) {
    struct Press {
        const char* what;
        std::vector<std::pair<const char*, const char*>> road;  // from the no-tax menu
        std::vector<std::pair<const char*, const char*>> typed;  // (box, text) on the pressed screen
        const char* form;
        const char* button;
        const char* head;
    };
    const char* const kAbandoned = "処理を中断しました。データは最後に保存した状態のままです。";
    const Press presses[] = {
        {"a posting", {{"Form13", "Command2"}}, {{"Text1", "120"}, {"Text2", "100"}, {"Text3", "700"}, {"Text4", "500"}},
         "form2", "Command1", "この仕訳は登録されていません。"},
        {"a recall", {{"Form13", "Command2"}}, {{"Text7", "1"}}, "form2", "Command2", kAbandoned},
        {"the ledger", {{"Form13", "Command2"}, {"form2", "Command5"}}, {{"Text1", "100"}}, "Form3", "Command1", kAbandoned},
        {"the annual income statement", {{"Form13", "Command3"}, {"Form9", "Command1"}}, {}, "Form10", "Command1",
         kAbandoned},
    };
    system.start();
    system.form("Form1").option("Option2").click();
    system.form("Form1").button("Command1").click();
    system.form("Form18").button("Command1").click();
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        WriteBytes(file("data03ca.txt"), "1\t110\t100\t現金\t700\t売上\t1,000\t売上\r\n");  // UTF-8
        for (auto* shown : std::vector(system.forms.visibleForms())) shown->hide();
        system.form("Form13").show();
        for (const auto& [form, button] : press.road) system.form(form).button(button).click();
        desktop.messages.clear();
        auto& form = system.form(press.form);
        ASSERT_TRUE(form.visible());
        for (const auto& [box, text] : press.typed) form.textBox(box).text = text;
        form.button(press.button).click();
        ASSERT_EQ(desktop.messages.size(), 1u);
        const std::string shown = desktop.messages[0].text;
        EXPECT_EQ(shown.rfind(std::string(press.head) + "\n仕訳日記帳のファイルを読み込めなかったため、", 0), 0u) << shown;
        EXPECT_NE(shown.find(file("data03ca.txt").string()), std::string::npos) << shown;
        EXPECT_EQ(shown.find("入力を間違えている"), std::string::npos) << shown;
    }
}

// A statement computed over the journal, then the journal file saved in UTF-8 behind the program and
// loaded again by the statements button of the main menu, which refuses it: the same press is
// refused now, naming the journal file, though nothing in the journal's table changed since the
// figure it computed before. Both editions.
TEST_F(RefusedJournal, APressThatComputedBeforeIsRefusedAfterARefusedLoad) {
    for (const EditionCase* e : kEditions) {
        SCOPED_TRACE(e->name);
        const auto folder = dir_ / e->name;
        std::filesystem::create_directories(folder);
        WriteCp932(folder / "data03zei.txt", "10\r\n");
        WriteCp932(folder / "data03zei2.txt", "8\r\n");
        WriteCp932(folder / (e->tax ? "data03no2.txt" : "data03no.txt"), "2\r\n");
        const std::string entry = e->tax ? "1\t110\t100\t現金\t不課税\t700\t売上（雑収入含）\t課税\t1,100\t売上\r\n"
                                         : "1\t110\t100\t現金\t700\t売上（雑収入含む）\t1,000\t売上\r\n";
        const auto path = folder / e->journalFile;
        WriteCp932(path, entry);
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{folder});
        EditionDriver d{run, screen, *e};
        d.start();
        d.statements("Command1");  // the annual income statement
        d.press(e->annualIncome, "Command1");
        ASSERT_EQ(d.messages(), "");
        ASSERT_EQ(d.grid(e->annualIncome).text(1, e->amountCol), "1,000");

        WriteBytes(path, entry);  // UTF-8
        d.statements("Command1");
        const std::string load = d.messages();
        EXPECT_NE(load.find("ファイルを読み込めません: " + path.string()), std::string::npos) << load;
        ASSERT_TRUE(d.form(e->annualIncome).visible());
        d.press(e->annualIncome, "Command1");
        const std::string refused = d.messages();
        EXPECT_NE(refused.find("仕訳日記帳のファイルを読み込めなかったため、計算できません。"), std::string::npos) << refused;
        EXPECT_NE(refused.find(path.string()), std::string::npos) << refused;
    }
}

}  // namespace
}  // namespace qurel::testing
