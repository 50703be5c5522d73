// The Tab key's order on the windows: the consent screen, the tax-edition journal screen, a registry
// screen and statement screens whose order is not their layout's, read from the window's focus chain.
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/system.h"
#include "box_answerer.h"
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
    System system(desktop, DataFolder{data.path().toStdString()});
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

}  // namespace
}  // namespace qurel::qt
