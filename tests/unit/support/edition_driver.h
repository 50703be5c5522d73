#pragma once
// The driver of the suites that take the books down a road of user actions in either edition: a
// running system on the headless desktop, its screens reached through their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions.h"
#include "screens/system.h"
#include "ui/headless.h"

namespace qurel::testing {

// A running system of one edition (tests/unit/support/editions.h), driven through its buttons as a
// user drives it.
struct EditionDriver {
    System& system;
    ui::HeadlessDesktop& desktop;
    const EditionCase& e;

    ui::Form& form(const std::string& name) { return system.form(name); }
    ui::Grid& grid(const std::string& name) { return system.form(name).grid(); }
    void press(const std::string& name, const std::string& button) { form(name).button(button).click(); }
    void type(const std::string& name, const std::string& box, const std::string& text) {
        form(name).textBox(box).type(text);
    }
    void choose(const std::string& name, const std::string& list, const std::string& item) {
        ASSERT_TRUE(form(name).list(list).selectText(item)) << name << "." << list << ": " << item;
    }
    // The messages shown since the last call, one a line.
    std::string messages() {
        std::string out;
        for (const auto& m : desktop.messages) out += m.text + "\n";
        desktop.messages.clear();
        return out;
    }

    // Every row of a screen's grid, the header row included.
    std::vector<std::string> rows(const std::string& screen) {
        std::vector<std::string> out;
        const auto& grid = form(screen).grid();
        for (int r = 0; r < grid.rows(); ++r) out.push_back(grid.rowText(r));
        return out;
    }

    void start() {
        system.start();
        form("Form1").option("Option2").click();
        press("Form1", "Command1");
        press("Form18", e.editionButton);
    }
    // Back to the main menu, as each screen's menu button leads there.
    void mainMenu() {
        for (auto* shown : std::vector(system.forms.visibleForms())) shown->hide();
        form(e.mainMenu).show();
    }
    // The main menu's statements button (the journal loads), then the statements menu's button.
    void statements(const char* button) {
        mainMenu();
        press(e.mainMenu, e.statementsButton);
        press(e.statementsMenu, button);
    }
    // The main menu's journal button (the journal loads), then the journal's ledger button.
    void ledgerScreen() {
        mainMenu();
        press(e.mainMenu, e.journalButton);
        press(e.journal, e.ledgerButton);
    }
    void buildLedger(const std::string& code) {
        form(e.ledger).textBox("Text1").text = code;
        press(e.ledger, e.ledgerButtons[0]);
    }
    void firstHalfInOrder() {
        for (const char* button : e.firstHalfButtons) press(e.firstHalf, button);
    }
};

}  // namespace qurel::testing
