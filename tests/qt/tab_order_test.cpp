// The keyboard on the windows: the Tab key's order (the consent screen, the tax-edition journal
// screen, a registry screen and statement screens whose order is not their layout's, read from the
// window's focus chain); Tab pressed through every window reaches each of its buttons and boxes, a
// grid being one stop; Enter presses the button that has the focus; a screen for typing opens with the
// focus in its first entry box.
#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/system.h"
#include "box_answerer.h"
#include "books/data_files.h"
#include "qt/qt_desktop.h"

namespace qurel::qt {
namespace {

// The form's controls in the order the window's focus chain reaches them, from the window on; only
// controls that the Tab key can reach.
std::vector<std::string> TabChain(QtDesktop& desktop, ui::Form& form) {
    QWidget* window = desktop.window(form.name());
    std::vector<std::string> names;
    if (!window) return names;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        for (const auto& control : form.controls())
            if (desktop.widget(form.name(), control->name()) == w) names.push_back(control->name());
    }
    return names;
}

// The names of the list that the chain reaches, in the chain's order.
std::vector<std::string> Among(const std::vector<std::string>& chain, const std::vector<std::string>& listed) {
    std::vector<std::string> out;
    for (const auto& name : chain)
        for (const auto& wanted : listed)
            if (name == wanted) out.push_back(name);
    return out;
}

TEST(TabOrder, WindowsFollowTheOrderTheirFormsGive) {
    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);
    BoxAnswerer answers;

    struct Case {
        const char* form;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"Form1", {"Option2", "Option1", "Command1", "Command2"}},
        {"Form25", {"Text1", "Text2", "List1", "Text3", "List2", "Text5", "Text6", "Command2", "Command3", "Text8",
                    "Command4", "Command5", "Command6", "MSFlexGrid1", "Command1", "Text4"}},
        {"Form6", {"Text3", "List1", "Text1", "Command2", "List2", "Text2", "Command3", "MSFlexGrid1", "Command1", "Command6",
                   "Command4", "Command5", "Command7", "Command9"}},
        // The grid ahead of the steps beside it; the month buttons a quarter at a time; the grid ahead of
        // the buttons on its left.
        {"Form10", {"MSFlexGrid1", "Command1", "List1", "Command2", "Command3", "Command5"}},
        {"Form12", {"Text1", "Command2", "Command3", "Command4", "Command8", "Command9", "Command10", "Command5",
                    "Command6", "Command7", "Command11", "Command12", "Command13", "Command15", "Command1",
                    "Command14", "MSFlexGrid1"}},
        {"Form17", {"Text1", "MSFlexGrid1", "Command1", "Command3", "Command5", "Command9", "Command2", "Command4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto& form = system.form(c.form);
        system.forms.runEvent([&] { form.show(); });
        const auto chain = TabChain(desktop, form);
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain.front(), c.order.front());
        EXPECT_EQ(Among(chain, c.order), c.order);
        system.forms.runEvent([&] { form.hide(); });
    }
    // And every window's Tab key goes exactly the way its form says, from the control where the focus
    // starts.
    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        auto& form = system.form(name);
        system.forms.runEvent([&] { form.show(); });
        EXPECT_EQ(TabChain(desktop, form), form.tabOrder);
        system.forms.runEvent([&] { form.hide(); });
    }
    desktop.dropWindows();
}

// A stop of the Tab key: a control, or the options of a frame.
std::string StopName(const ui::Control& control) {
    if (control.kind() == ui::ControlKind::Option) return "options of " + static_cast<const ui::OptionButton&>(control).frame();
    return control.name();
}

// The controls of a form that a user works with the keys: its shown buttons, boxes, lists, documents
// and grids, and its options, where the options of one frame are one stop (the arrow keys move among
// them), named by their frame.
std::set<std::string> KeyboardControls(QtDesktop& desktop, ui::Form& form) {
    std::set<std::string> names;
    QWidget* window = desktop.window(form.name());
    for (const auto& control : form.controls()) {
        switch (control->kind()) {
        case ui::ControlKind::Label:
        case ui::ControlKind::Frame:
        case ui::ControlKind::Image:
        case ui::ControlKind::Dialog: continue;
        default: break;
        }
        QWidget* w = desktop.widget(form.name(), control->name());
        if (w && w->isVisibleTo(window) && w->isEnabled()) names.insert(StopName(*control));
    }
    return names;
}

// The control that has the focus in the form's window ("" for none of the form's).
std::string FocusedControl(QtDesktop& desktop, ui::Form& form) {
    QWidget* focused = desktop.window(form.name())->focusWidget();
    for (const auto& control : form.controls())
        if (focused && desktop.widget(form.name(), control->name()) == focused) return control->name();
    return {};
}

// Presses Tab from the first control of the window until the focus is back there: the controls it
// stopped at. A document's links are stops of their own, so the round may take more presses than the
// window has controls.
std::set<std::string> TabStops(QtDesktop& desktop, ui::Form& form) {
    QWidget* window = desktop.window(form.name());
    QWidget* first = window->nextInFocusChain();
    while (first != window && !((first->focusPolicy() & Qt::TabFocus) && first->isVisibleTo(window)))
        first = first->nextInFocusChain();
    std::set<std::string> stops;
    if (first == window) return stops;
    first->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 400; ++press) {
        const std::string focused = FocusedControl(desktop, form);
        if (!focused.empty()) stops.insert(StopName(form.control(focused)));
        if (!window->focusWidget()) break;
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        if (window->focusWidget() == first) break;
    }
    return stops;
}

TEST(Keyboard, TabReachesEveryButtonAndBoxOfEveryWindow) {
    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);
    BoxAnswerer answers;

    for (const auto& name : system.forms.definedNames()) {
        SCOPED_TRACE(name);
        auto& form = system.form(name);
        system.forms.runEvent([&] { form.show(); });
        QApplication::processEvents();
        const auto wanted = KeyboardControls(desktop, form);
        const auto reached = TabStops(desktop, form);
        for (const auto& control : wanted)
            EXPECT_TRUE(reached.count(control)) << name << "." << control << " cannot be reached with the Tab key";
        system.forms.runEvent([&] { form.hide(); });
    }
    desktop.dropWindows();
}

TEST(Keyboard, EnterPressesTheFocusedButton) {
    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);
    BoxAnswerer answers;

    // The consent screen by the keys alone: Tab to the agreeing option, space to choose it, Tab to
    // Ｏ　Ｋ, Enter.
    system.start();
    auto& consent = system.form("Form1");
    QWidget* window = desktop.window("Form1");
    ASSERT_NE(window, nullptr);
    auto press = [&](Qt::Key key) { QTest::keyClick(window->focusWidget(), key); };
    desktop.widget("Form1", "Option2")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_TRUE(consent.option("Option2").value());
    while (FocusedControl(desktop, consent) != "Command1") {
        ASSERT_NE(FocusedControl(desktop, consent), "Command2") << "Tab passed Ｏ　Ｋ";
        press(Qt::Key_Tab);
    }
    press(Qt::Key_Return);
    EXPECT_TRUE(system.form("Form18").visible()) << "Enter on Ｏ　Ｋ opens the edition choice";
    EXPECT_FALSE(consent.visible());

    // The keypad's Enter presses a button too, once however long it is held.
    int clicks = 0;
    auto* button = qobject_cast<QAbstractButton*>(desktop.widget("Form18", "Command1"));
    ASSERT_NE(button, nullptr);
    QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    button->setFocus(Qt::TabFocusReason);
    QTest::keyPress(button, Qt::Key_Enter, Qt::KeypadModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
    QTest::keyRelease(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(system.form("Form13").visible()) << "the no-tax edition's menu";
    desktop.dropWindows();
}

// A screen for typing opens with the focus in its first entry box, each time it opens: what the user
// types goes there, and Enter opens no page. Each screen is opened twice by the mouse on its menu's
// buttons (the ledgers through their journal screens) and left through its own button back to the
// menu, which keeps the focus it was clicked with: the window of a screen that named no first box
// would keep the focus on that button (メニュー) at its next opening. A box opened again holds what was
// typed there the first time, selected: what is typed at once replaces it (a ledger opened again
// takes a new code, not the old one with the new one after it).
TEST(Keyboard, AScreenForTypingOpensWithTheFocusInItsFirstEntryBox) {
    QTemporaryDir data;
    QtDesktop desktop;
    Program system(desktop, books::DataFolder{data.path().toStdString()});
    desktop.setResources(system.resources);
    BoxAnswerer answers;
    for (auto file : {books::files::journal, books::files::taxJournal}) std::ofstream(system.data.file(file)).flush();

    auto press = [&](const std::string& form, const std::string& button) {
        QWidget* widget = desktop.widget(form, button);
        ASSERT_NE(widget, nullptr) << form << "." << button;
        QTest::mouseClick(widget, Qt::LeftButton);
        QApplication::processEvents();
    };
    struct Case {
        std::vector<std::pair<std::string, std::string>> road;  // the clicks from the edition's menu
        std::string screen, box, typed;
        std::string back;  // the screen's button back to the menu; none for the menu itself
        std::string item = {};  // the item a list selects, where it is not the text typed
        std::string again = {};  // what is typed at the second opening, where it is not the text typed first
    };
    const std::vector<Case> noTax = {
        {{{"Form13", "Command2"}}, "form2", "Text1", "0105", "Command6"},
        {{{"Form13", "Command2"}, {"form2", "Command5"}}, "Form3", "Text1", "110", "Command2", {}, "700"},
        {{{"Form13", "Command1"}}, "Form4", "Text1", "Yamada", "Command3"},
        {{{"Form13", "Command1"}, {"Form4", "Command2"}}, "Form6", "List1", "460", "Command6"},
        {{{"Form13", "Command1"}, {"Form4", "Command2"}, {"Form6", "Command1"}}, "Form7", "List1", "950", "Command6",
         " 950"},  // the codes stand right-aligned in four characters
    };
    const std::vector<Case> tax = {
        {{{"Form19", "Command4"}, {"Form22", "Command3"}}, "Form19", "Text1", "10", ""},
        {{{"Form19", "Command5"}}, "Form25", "Text1", "0105", "Command3"},
        {{{"Form19", "Command5"}, {"Form25", "Command1"}}, "Form27", "Text1", "110", "Command2", {}, "700"},
        {{{"Form19", "Command4"}}, "Form22", "Text1", "Yamada", "Command3"},
        {{{"Form19", "Command4"}, {"Form22", "Command2"}}, "Form23", "List1", "470", "Command5"},
        {{{"Form19", "Command4"}, {"Form22", "Command2"}, {"Form23", "Command4"}}, "Form24", "List2", "940", "Command2"},
    };
    auto tour = [&](const std::vector<Case>& cases) {
        for (const auto& c : cases)
            for (int time = 1; time <= 2; ++time) {
                SCOPED_TRACE(c.screen + ", opened " + (time == 1 ? "first" : "again"));
                for (const auto& [form, button] : c.road) press(form, button);
                ui::Form& screen = system.form(c.screen);
                ASSERT_TRUE(screen.visible());
                // A box holds what was typed, in place of the text it kept; a list selects the item typed.
                const std::string typed = time == 2 && !c.again.empty() ? c.again : c.typed;
                const ui::Control& control = screen.control(c.box);
                const bool list = control.kind() == ui::ControlKind::ListBox;
                auto shown = [&] {
                    return list ? static_cast<const ui::ListBox&>(control).text()
                                : static_cast<const ui::TextBox&>(control).text;
                };
                const std::string wanted = list && !c.item.empty() ? c.item : typed;
                QWidget* focused = QApplication::focusWidget();
                EXPECT_EQ(focused, desktop.widget(c.screen, c.box)) << "the focus is in " << FocusedControl(desktop, screen);
                if (focused) {
                    QTest::keyClicks(focused, QString::fromStdString(typed));
                    QTest::keyClick(focused, Qt::Key_Return);
                    QApplication::processEvents();
                }
                EXPECT_EQ(system.forms.visibleForms().back(), &screen) << "Enter opened another screen";
                EXPECT_EQ(shown(), wanted);
                system.forms.runEvent([&] {
                    for (ui::Form* form : std::vector<ui::Form*>(system.forms.visibleForms()))
                        if (form != &screen) form->hide();
                });
                if (!c.back.empty()) press(c.screen, c.back);
            }
    };
    system.start();
    system.form("Form1").option("Option2").click();
    system.form("Form1").button("Command1").click();
    press("Form18", "Command1");
    tour(noTax);
    system.forms.runEvent([&] {
        for (ui::Form* form : std::vector<ui::Form*>(system.forms.visibleForms())) form->hide();
        system.form("Form18").show();
    });
    press("Form18", "Command2");
    tour(tax);
    for (const auto& text : answers.texts) ADD_FAILURE() << "message on the way: " << text;
    desktop.dropWindows();
}

}  // namespace
}  // namespace qurel::qt
