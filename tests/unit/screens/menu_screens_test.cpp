// The menus and settings screens, the edition starts that fill the screens of this group, and the
// checks that hold for every screen of the program (layout, code page).
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "books/cp932.h"
#include "screens/form_names.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using Screens = SystemTest;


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

// A page that only informs is left by its close box as by its own way out: 戻る (the filing-support
// page's もどる), or the one button of an explanation page (次頁 on the first, メニュー on the second).
// Each page is reached through the buttons that lead to it, closed, and reached again and left by
// that button: both leave the same screens in front, and the program goes on. Every other screen (the
// menus, the paid-support menu among them, the registries, journals, ledgers and statements) ends the
// program through its close box.
TEST_F(Screens, APageIsClosedByItsWayOutAndEveryOtherScreenEndsTheProgram) {
    struct Click {
        const char* form;
        const char* button;
    };
    struct Case {
        const char* page;
        const char* from;          // the screen the road starts on
        std::vector<Click> road;   // the clicks from there to the page
        const char* wayOut;        // the page's button
        std::vector<std::string> inFront;  // the screens shown once the page is left, bottom to top
    };
    const Case cases[] = {
        {"Form14", "Form13", {{"Form13", "Command4"}}, "Command1", {"Form15"}},
        {"Form15", "Form13", {{"Form13", "Command4"}, {"Form14", "Command1"}}, "Command1", {"Form13"}},
        {"Form20", "Form19", {{"Form19", "Command3"}}, "Command1", {"Form21"}},
        {"Form21", "Form19", {{"Form19", "Command3"}, {"Form20", "Command1"}}, "Command1", {"Form19"}},
        {"Form16", "form2", {{"form2", "Command3"}}, "Command1", {"form2"}},
        {"Form26", "Form25", {{"Form25", "Command6"}}, "Command1", {"Form25"}},
        {"Form28", "Form27", {{"Form27", "Command7"}}, "Command1", {"Form27"}},
        {"Form36", "Form18", {{"Form18", "Command4"}}, "Command1", {"Form18"}},
        {"Form37", "Form18", {{"Form18", "Command6"}}, "Command2", {"Form18"}},
        {"Form40", "Form39", {{"Form39", "Command1"}}, "Command1", {"Form39"}},
        {"Form41", "Form39", {{"Form39", "Command2"}}, "Command1", {"Form39"}},
        {"Form42", "Form39", {{"Form39", "Command3"}}, "Command1", {"Form39"}},
        {"Form43", "Form39", {{"Form39", "Command4"}}, "Command1", {"Form39"}},
    };
    auto reach = [&](const Case& c) {
        for (ui::Form* shown : std::vector(system.forms.visibleForms())) shown->hide();
        system.form(c.from).show();
        for (const Click& step : c.road) system.form(step.form).button(step.button).click();
        ASSERT_TRUE(system.form(c.page).visible());
        ASSERT_EQ(system.forms.visibleForms().back(), &system.form(c.page));
    };
    std::set<std::string> pages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        pages.insert(c.page);
        reach(c);
        EXPECT_NO_THROW(system.form(c.page).close());
        EXPECT_FALSE(desktop.ended);
        EXPECT_EQ(visibleNames(), c.inFront) << "after the close box";
        reach(c);
        system.form(c.page).button(c.wayOut).click();
        EXPECT_EQ(visibleNames(), c.inFront) << "after the button";
    }
    for (const FormName* screen : kForms) {
        if (pages.count(screen->name)) continue;
        SCOPED_TRACE(screen->name);
        for (ui::Form* shown : std::vector(system.forms.visibleForms())) shown->hide();
        system.form(screen->name).show();
        desktop.ended = false;
        EXPECT_THROW(system.form(screen->name).close(), ui::ProgramEnd);
        EXPECT_TRUE(desktop.ended);
    }
    for (const auto& message : desktop.messages) ADD_FAILURE() << "message on the way: " << message.text;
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

// The table of screens is the program's list of forms: each of its screens is defined, each defined
// form stands in it once, and each window opens with the title the table gives it. Most carry their
// form name there, letter case included ("form4", "form7"); the three that do not carry what names the
// screen for the user: the consent screen its own word, the tax-edition journal its heading, the
// ledger help page the button that opens it.
TEST_F(Screens, EveryWindowOpensWithItsTitle) {
    const std::set<std::string> kTitledOtherwise = {kConsent.name, kTaxJournal.name, kTaxLedgerHelp.name};
    std::set<std::string> listed;
    for (const FormName* screen : kForms) {
        SCOPED_TRACE(screen->name);
        EXPECT_TRUE(listed.insert(screen->name).second) << "listed twice";
        ASSERT_TRUE(system.forms.defined(screen->name)) << "not defined";
        EXPECT_EQ(system.form(screen->name).title, screen->title);
        EXPECT_EQ(FormTitle(screen->name), screen->title);
        auto lower = [](std::string text) {
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        const bool carriesItsName = lower(screen->title) == lower(screen->name);
        EXPECT_NE(carriesItsName, kTitledOtherwise.count(screen->name) == 1u) << screen->title;
    }
    for (const auto& name : system.forms.definedNames())
        EXPECT_EQ(listed.count(name), 1u) << name << " is not in the table of screens";
}

// Captions, texts, list items and headers are printed and written to files in code page 932.
TEST_F(Screens, EveryTextFitsTheFileCodePage) {
    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        auto& form = system.form(name);
        EXPECT_TRUE(books::Cp932CanHold(form.title));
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
            for (const auto& text : texts) EXPECT_TRUE(books::Cp932CanHold(text)) << control->name() << ": " << text;
        }
    }
}

// The no-tax start fills the name box, both counter labels and the two registries; a registry file of
// one line replaces row 1 and leaves the default chart below it.
TEST_F(Screens, NoTaxEditionStartFillsTheScreens) {
    WriteCp932(dir_ / books::files::userName, "山田　太郎\r\n");
    WriteCp932(dir_ / books::files::counter, "12\r\n");
    WriteCp932(dir_ / books::files::balanceSheet, "100\t小口現金\t5000\t400\t支払手形\t\r\n");
    WriteCp932(dir_ / books::files::incomeStatement, "700\t売上\t\r\n");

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
    WriteCp932(dir_ / books::files::standardRate, "10\r\n");
    WriteCp932(dir_ / books::files::reducedRate, "8\r\n");
    WriteCp932(dir_ / books::files::userName, "山田\r\n");
    WriteCp932(dir_ / books::files::taxCounter, "3\r\n");
    WriteCp932(dir_ / books::files::taxBalanceSheet, "100\t現　金\t非課税\t700\t400\t支払手形\t不課税\t\r\n");
    WriteCp932(dir_ / books::files::taxIncomeStatement, "700\t売上高\t課税\t\r\n");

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
