// A notice that tells the user which button to press, or on which screen, names it as its caption
// reads on that screen.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// words would send the user to its code box); a rate file that holds no usable rate is a failure,
// which names the road as well.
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
        const char* guard;  // the words before a failure's cause; none: the program's own for a failure
    };
    const Press presses[] = {
        {{{"Form19", "Command6"}, {"Form29", "Command1"}}, "Form30", "Command1", nullptr},
        {{{"Form19", "Command6"}, {"Form29", "Command1"}}, "Form31", "Command1", nullptr},
        {{{"Form19", "Command6"}, {"Form29", "Command2"}}, "Form32", "Command5", nullptr},
        {{{"Form19", "Command6"}, {"Form29", "Command3"}}, "Form34", "Command1", nullptr},
        {{{"Form19", "Command5"}, {"Form25", "Command1"}}, "Form27", "Command3",
         "エラーが発生しました。入力を間違えている可能性があります"},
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
                EXPECT_EQ(shown.rfind(press.guard ? press.guard : "処理を中断しました。", 0), 0u) << shown;
                EXPECT_NE(shown.find(path), std::string::npos) << shown;
                EXPECT_TRUE(shown.ends_with("\n" + road)) << shown;
            }
            system.form(press.form).hide();
            menu.show();
        }
    }
}

}  // namespace
}  // namespace qurel::testing
