// Where the focus stands when a screen opens: a screen for typing opens with the focus in its first
// box, at every opening and not only the first, so that what the user types goes there and Enter
// presses no button.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "books/data_files.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using FirstBox = SystemTest;

// The control that holds the form's focus, "" for none.
std::string FocusOf(const ui::Form& form) { return form.focus() ? form.focus()->name() : ""; }

// Whether the control takes what the user types: a text box that shows and may be typed into.
bool TakesTyping(const ui::Control& control) {
    return control.kind() == ui::ControlKind::TextBox && control.visible() &&
           !static_cast<const ui::TextBox&>(control).readOnly;
}

// Every screen with a box to type in names the box it opens in: a box or a list that shows, where the
// user starts typing.
TEST_F(FirstBox, EveryScreenForTypingNamesTheBoxItOpensIn) {
    std::set<std::string> screens;
    for (const auto& name : system.forms.definedNames()) {
        auto& form = system.form(name);
        bool typing = false;
        for (const auto& control : form.controls()) typing = typing || TakesTyping(*control);
        if (!typing) continue;
        SCOPED_TRACE(name);
        screens.insert(name);
        const ui::Control* first = form.firstFocus.empty() ? nullptr : form.find(form.firstFocus);
        if (!first) {
            ADD_FAILURE() << "the screen names no box to open in";
            continue;
        }
        EXPECT_TRUE(TakesTyping(*first) || (first->kind() == ui::ControlKind::ListBox && first->visible()))
            << form.firstFocus << " takes no typing";
    }
    // Both journals, both ledgers, the four registries, both settings screens and the tax menu.
    const std::set<std::string> typing = {"form2", "Form25", "Form3", "Form27", "Form6", "Form7",
                                          "Form23", "Form24", "Form4", "Form22", "Form19"};
    EXPECT_EQ(screens, typing);
}

// Each screen for typing opened twice through the buttons that lead to it, as a user opens it, and
// left between the two through its own button: each time the focus stands in its first box. A click
// puts the focus on the button it presses, so the screen is left with the focus on its menu button,
// where its window would keep it.
TEST_F(FirstBox, AScreenForTypingOpensInItsFirstBoxEveryTime) {
    for (auto journal : {books::files::journal, books::files::taxJournal}) std::ofstream(file(journal)).flush();
    struct Click {
        const char* form;
        const char* button;
    };
    struct Case {
        const char* edition;  // the button of the edition choice
        const char* screen;
        const char* box;
        std::vector<Click> road;  // from the edition's menu
        Click back;               // the screen's button back to the menu; none for the menu itself
    };
    const Case cases[] = {
        {"Command1", "form2", "Text1", {{"Form13", "Command2"}}, {"form2", "Command6"}},
        // The journal reached again through the paid-support page's 入力画面.
        {"Command1",
         "form2",
         "Text1",
         {{"Form13", "Command2"}, {"form2", "Command5"}, {"Form3", "Command6"}, {"Form39", "Command5"}},
         {"form2", "Command6"}},
        {"Command1", "Form3", "Text1", {{"Form13", "Command2"}, {"form2", "Command5"}}, {"Form3", "Command2"}},
        {"Command1", "Form4", "Text1", {{"Form13", "Command1"}}, {"Form4", "Command3"}},
        {"Command1", "Form6", "List1", {{"Form13", "Command1"}, {"Form4", "Command2"}}, {"Form6", "Command6"}},
        {"Command1",
         "Form7",
         "List1",
         {{"Form13", "Command1"}, {"Form4", "Command2"}, {"Form6", "Command1"}},
         {"Form7", "Command6"}},
        // The tax menu, left for the settings screen and back.
        {"Command2", "Form19", "Text1", {{"Form19", "Command4"}, {"Form22", "Command3"}}, {}},
        {"Command2", "Form25", "Text1", {{"Form19", "Command5"}}, {"Form25", "Command3"}},
        {"Command2", "Form27", "Text1", {{"Form19", "Command5"}, {"Form25", "Command1"}}, {"Form27", "Command2"}},
        {"Command2", "Form22", "Text1", {{"Form19", "Command4"}}, {"Form22", "Command3"}},
        {"Command2", "Form23", "List1", {{"Form19", "Command4"}, {"Form22", "Command2"}}, {"Form23", "Command5"}},
        {"Command2",
         "Form24",
         "List2",
         {{"Form19", "Command4"}, {"Form22", "Command2"}, {"Form23", "Command4"}},
         {"Form24", "Command2"}},
    };
    // A user's click: the button takes the focus, then it is pressed.
    auto click = [&](const Click& c) {
        ui::Form& form = system.form(c.form);
        ASSERT_TRUE(form.visible()) << c.form << " is not shown for " << c.button;
        form.setFocus(&form.control(c.button));
        form.button(c.button).click();
    };
    system.start();
    system.form("Form1").option("Option2").click();
    system.form("Form1").button("Command1").click();
    for (const auto& c : cases) {
        for (ui::Form* shown : std::vector(system.forms.visibleForms())) shown->hide();
        system.form("Form18").show();
        click({"Form18", c.edition});
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(std::string(c.screen) + ", opened " + (time == 1 ? "first" : "again"));
            for (const Click& step : c.road) click(step);
            ui::Form& screen = system.form(c.screen);
            ASSERT_TRUE(screen.visible());
            EXPECT_EQ(system.forms.visibleForms().back(), &screen);
            EXPECT_EQ(FocusOf(screen), c.box);
            if (c.back.form) click(c.back);
        }
    }
    for (const auto& message : desktop.messages) ADD_FAILURE() << "message on the way: " << message.text;
}

}  // namespace
}  // namespace qurel::testing
