// The menus and settings screens, the edition starts that fill the screens of this group, and the
// checks that hold for every screen of the program (layout, code page).
#include <fstream>
#include <map>
#include <set>

#include "common/cp932.h"
#include "screens_fixture.h"

namespace qurel::testing {
namespace {

using Screens = ScreensTest;


TEST_F(Screens, EndButtonsEndTheProgramAndWriteNothing) {
    for (auto [form, button] : {std::pair{"Form13", "Command7"}, std::pair{"Form19", "Command1"}}) {
        SCOPED_TRACE(form);
        desktop.ended = false;
        EXPECT_THROW(system.form(form).button(button).click(), ui::ProgramEnd);
        EXPECT_TRUE(desktop.ended);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
    EXPECT_TRUE(desktop.messages.empty());
}

// Every control that shows stands in exactly one row of its window (or of a frame in it), and every
// row names only controls of its form.
TEST_F(Screens, EveryVisibleControlHasItsPlaceInTheLayout) {
    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        auto& form = system.form(name);
        std::multiset<std::string> placed;
        auto place = [&](const std::vector<ui::LayoutRow>& rows) {
            for (const auto& row : rows)
                for (const auto& control : row.controls) {
                    EXPECT_NE(form.find(control), nullptr) << control;
                    placed.insert(control);
                }
        };
        place(form.layout);
        for (const auto& control : form.controls())
            if (control->kind() == ui::ControlKind::Frame) place(static_cast<ui::Frame&>(*control).rows);
        for (const auto& control : form.controls()) {
            const bool shows = control->visible() && control->kind() != ui::ControlKind::Dialog;
            EXPECT_EQ(placed.count(control->name()), shows ? 1u : 0u) << control->name();
        }
    }
}

// The controls of a form that the Tab key reaches: those that show and take input or a click.
std::set<std::string> FocusableControls(ui::Form& form) {
    std::set<std::string> names;
    for (const auto& control : form.controls()) {
        switch (control->kind()) {
            case ui::ControlKind::Button:
            case ui::ControlKind::TextBox:
            case ui::ControlKind::ListBox:
            case ui::ControlKind::Option:
            case ui::ControlKind::Grid:
            case ui::ControlKind::RichText:
                if (control->visible()) names.insert(control->name());
                break;
            default: break;
        }
    }
    return names;
}

// Every screen with controls that take the focus gives its tab order, and the order names each of
// them once and nothing else (no label, no hidden control, no control of another screen).
TEST_F(Screens, EveryScreenGivesTheTabOrderOfAllItsFocusableControls) {
    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        auto& form = system.form(name);
        const auto focusable = FocusableControls(form);
        EXPECT_EQ(form.tabOrder.empty(), focusable.empty());
        std::set<std::string> tabbed;
        for (const auto& control : form.tabOrder) {
            EXPECT_EQ(focusable.count(control), 1u) << "tab order names " << control;
            EXPECT_TRUE(tabbed.insert(control).second) << "tab order names twice " << control;
        }
        for (const auto& control : focusable) EXPECT_EQ(tabbed.count(control), 1u) << "tab order leaves out " << control;
    }
}

// What every window's title bar shows when the window first opens. Most screens carry their own form
// name there, letter case included; the two that are given no title carry what names the screen for the
// user: the tax-edition journal its heading, the ledger help page the button that opens it. A form added
// without a deliberate title shows up here.
TEST_F(Screens, EveryWindowOpensWithItsTitle) {
    const std::map<std::string, std::string> kTitles = {
        {"Form1", "メニー"},   {"Form18", "Form18"}, {"Form36", "Form36"}, {"Form37", "Form37"},
        {"Form13", "Form13"}, {"Form19", "Form19"}, {"Form4", "form4"},   {"Form22", "Form22"},
        {"Form14", "Form14"}, {"Form15", "Form15"}, {"Form16", "Form16"}, {"Form20", "Form20"},
        {"Form21", "Form21"}, {"Form26", "Form26"}, {"Form39", "Form39"}, {"Form40", "Form40"},
        {"Form41", "Form41"}, {"Form42", "Form42"}, {"Form43", "Form43"}, {"Form6", "Form6"},
        {"Form23", "Form23"}, {"Form7", "form7"},   {"Form24", "Form24"}, {"form2", "form2"},
        {"Form25", "入力画面（仕訳日記帳）"},        {"Form3", "form3"},   {"Form27", "Form27"},
        {"Form28", "ヘルプ"}, {"Form9", "Form9"},   {"Form29", "Form29"}, {"Form10", "Form10"},
        {"Form11", "Form11"}, {"Form30", "Form30"}, {"Form31", "Form31"}, {"Form5", "Form5"},
        {"Form12", "Form12"}, {"Form32", "Form32"}, {"Form33", "Form33"}, {"Form8", "Form8"},
        {"Form17", "Form17"}, {"Form34", "Form34"}, {"Form35", "Form35"},
    };
    std::set<std::string> defined;
    for (const auto& name : system.forms.definedNames()) {
        defined.insert(name);
        const auto title = kTitles.find(name);
        ASSERT_NE(title, kTitles.end()) << name << " opens with no title of its own";
        EXPECT_EQ(system.form(name).title, title->second) << name;
    }
    for (const auto& [name, title] : kTitles) EXPECT_EQ(defined.count(name), 1u) << name << " is not defined";
}

// Captions, texts, list items and headers are printed and written to files in code page 932.
TEST_F(Screens, EveryTextFitsTheFileCodePage) {
    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        auto& form = system.form(name);
        EXPECT_TRUE(Cp932CanHold(form.title));
        for (const auto& control : form.controls()) {
            std::vector<std::string> texts;
            switch (control->kind()) {
                case ui::ControlKind::Label: texts = {static_cast<ui::Label&>(*control).caption}; break;
                case ui::ControlKind::Button: texts = {static_cast<ui::Button&>(*control).caption}; break;
                case ui::ControlKind::TextBox: texts = {static_cast<ui::TextBox&>(*control).text}; break;
                case ui::ControlKind::ListBox: texts = static_cast<ui::ListBox&>(*control).items; break;
                case ui::ControlKind::Grid: texts = Headers(static_cast<ui::GridControl&>(*control).grid); break;
                default: break;
            }
            for (const auto& text : texts) EXPECT_TRUE(Cp932CanHold(text)) << control->name() << ": " << text;
        }
    }
}

// The no-tax start fills the name box, both counter labels and the two registries; a registry file of
// one line replaces row 1 and leaves the default chart below it.
TEST_F(Screens, NoTaxEditionStartFillsTheScreens) {
    WriteCp932(dir_ / files::userName, "山田　太郎\r\n");
    WriteCp932(dir_ / files::counter, "12\r\n");
    WriteCp932(dir_ / files::balanceSheet, "100\t小口現金\t5000\t400\t支払手形\t\r\n");
    WriteCp932(dir_ / files::incomeStatement, "700\t売上\t\r\n");

    system.form("Form18").button("Command1").click();

    EXPECT_TRUE(system.form("Form13").visible());
    EXPECT_EQ(system.form("Form4").textBox("Text1").text, "山田　太郎");
    EXPECT_EQ(system.form("form2").label("Label12").caption, "12");
    EXPECT_EQ(system.form("form2").label("Label13").caption, "12");
    EXPECT_EQ(grid("form2").text(0, 7), "摘要");

    auto& bs = grid("Form6");
    EXPECT_EQ(bs.text(0, 0), "コードNO");
    EXPECT_EQ(bs.text(1, 1), "小口現金");
    EXPECT_EQ(bs.text(1, 2), "5000");
    EXPECT_EQ(bs.text(2, 1), "当座預金");
    EXPECT_EQ(bs.text(24, 2), "0");
    EXPECT_EQ(bs.text(25, 4), "合　計");

    auto& is = grid("Form7");
    EXPECT_EQ(is.text(1, 1), "売上");
    EXPECT_EQ(is.text(2, 1), "期首商品棚卸");
    EXPECT_EQ(system.form("Form7").list("List1").items.size(), 10u);
    EXPECT_FALSE(system.forms.created("Form23"));
    EXPECT_FALSE(system.forms.created("Form25"));
}

TEST_F(Screens, TaxEditionStartFillsTheScreens) {
    WriteCp932(dir_ / files::standardRate, "10\r\n");
    WriteCp932(dir_ / files::reducedRate, "8\r\n");
    WriteCp932(dir_ / files::userName, "山田\r\n");
    WriteCp932(dir_ / files::taxCounter, "3\r\n");
    WriteCp932(dir_ / files::taxBalanceSheet, "100\t現　金\t非課税\t700\t400\t支払手形\t不課税\t\r\n");
    WriteCp932(dir_ / files::taxIncomeStatement, "700\t売上高\t課税\t\r\n");

    system.form("Form18").button("Command2").click();

    auto& menu = system.form("Form19");
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(menu.textBox("Text1").text, "10");
    EXPECT_EQ(menu.textBox("Text2").text, "8");
    EXPECT_EQ(system.form("Form22").textBox("Text1").text, "山田");
    auto& journal = system.form("Form25");
    EXPECT_EQ(journal.label("Label14").caption, "3");
    EXPECT_EQ(journal.label("Label16").caption, "***");
    EXPECT_EQ(journal.list("List2").items.size(), 5u);

    auto& bs = grid("Form23");
    EXPECT_EQ(bs.text(1, 2), "非課税");
    EXPECT_EQ(bs.text(1, 3), "700");
    EXPECT_EQ(bs.text(17, 1), "仮払消費税");
    EXPECT_EQ(bs.text(7, 5), "仮受消費税");
    EXPECT_EQ(bs.text(24, 3), "0");

    auto& is = grid("Form24");
    EXPECT_EQ(is.text(1, 1), "売上高");
    EXPECT_EQ(is.text(34, 1), "貸倒引当金(戻入)");
    EXPECT_EQ(is.text(34, 2), "不課税");
    EXPECT_FALSE(system.forms.created("Form6"));
    EXPECT_FALSE(system.forms.created("form2"));
}

}  // namespace
}  // namespace qurel::testing
