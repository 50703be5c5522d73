// A notice that tells the user which button to press, or on which screen, names it as its caption
// reads on that screen.
#include <string>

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

}  // namespace
}  // namespace qurel::testing
