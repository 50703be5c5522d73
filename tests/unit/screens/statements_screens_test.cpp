// The statements menus and the report screens they fill: the report grids as their set-up leaves
// them, the layout loads of the three groups (what they empty, what they leave, what a failure
// leaves), the hand-over carriers, and the buttons that lead from one report screen to the next.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "accounts/registry_forms.h"
#include "books/cp932.h"
#include "books/journal_layout.h"
#include "books/numbers.h"
#include "editions.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using Statements = SystemTest;

// Registry files as the registry screens save them, with a marker in every cell that a layout brings:
// income-statement line n "C<n>" "caption n" [class] and the empty spare cell; balance-sheet row r with
// opening balances "1,000" on both sides.
std::string IncomeStatementFile(const EditionCase& e, int lines, const std::string& tag = "") {
    std::string text;
    for (int n = 1; n <= lines; ++n) {
        text += std::to_string(690 + 10 * n) + "\t" + tag + "caption " + std::to_string(n);
        if (e.tax) text += "\t課税";
        text += "\t\r\n";
    }
    return text;
}
std::string BalanceSheetFile(const EditionCase& e, int rows, const std::string& tag = "") {
    std::string text;
    for (int r = 1; r <= rows; ++r) {
        auto side = [&](int code) {
            std::string cells = std::to_string(code) + "\t" + tag + "name " + std::to_string(code);
            if (e.tax) cells += "\t不課税";
            return cells + "\t1,000";
        };
        text += side(90 + 10 * r) + "\t" + side(390 + 10 * r) + "\r\n";
    }
    return text;
}

class StatementsOf : public SystemTest, public ::testing::WithParamInterface<const EditionCase*> {
protected:
    const EditionCase& e() const { return *GetParam(); }
    // The balance sheets' balance columns, the asset side's first.
    std::vector<int> balanceColumns() const { return {e().assetCol, e().rightCol}; }
    // The month columns of the half-year screens.
    std::vector<int> monthColumns() const {
        std::vector<int> cols;
        for (int month = 0; month < 6; ++month) cols.push_back(e().amountCol + month);
        return cols;
    }
    void writeLayouts(int lines = 45, int rows = 25, const std::string& tag = "") {
        WriteCp932(file(e().incomeStatementFile), IncomeStatementFile(e(), lines, tag));
        WriteCp932(file(e().balanceSheetFile), BalanceSheetFile(e(), rows, tag));
    }
    void press(const char* form, const char* button) { system.form(form).button(button).click(); }
    // Writes a figure into every cell of the columns, as a computation would.
    void fill(const char* form, const std::vector<int>& cols) {
        auto& g = grid(form);
        for (int r = 1; r < g.rows(); ++r)
            for (int c : cols) g.setText(r, c, "9,999");
    }
    void expectEmpty(const char* form, const std::vector<int>& cols) {
        auto& g = grid(form);
        for (int r = 1; r < g.rows(); ++r)
            for (int c : cols) EXPECT_EQ(g.text(r, c), "") << form << " (" << r << ", " << c << ")";
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, StatementsOf, ::testing::ValuesIn(kEditions), EditionTestName);

// ---- the report grids as their set-up leaves them ----------------------------------------------

struct GridCase {
    const char* form;
    int rows, cols, fixedCols;
    std::vector<std::string> headers;
    std::vector<int> widths;
};

const std::vector<std::string> kNoTaxBalanceHeaders = {"コード", "勘定科目", "残高", "コード", "勘定科目", "残高"};
const std::vector<int> kNoTaxBalanceWidths = {600, 1500, 1500, 600, 3000, 1500};
const std::vector<std::string> kTaxBalanceHeaders = {"コード", "勘定科目", "", "残高", "コード", "勘定科目", "", "残高"};
const std::vector<int> kTaxBalanceWidths = {700, 2000, 0, 1500, 700, 3000, 0, 1500};

const GridCase kSetUpGrids[] = {
    {"Form10", 46, 3, 0, {"コード", "勘定科目", "金額"}, {600, 2700, 1600}},
    {"Form30", 46, 4, 0, {"コード", "勘定科目", "", "金額"}, {600, 3000, 0, 2200}},
    {"Form5", 46, 3, 0, {"コード", "勘定科目", "金額"}, {600, 3100, 1500}},
    {"Form32", 46, 4, 0, {"コード", "勘定科目", "消費税", "金額"}, {700, 3000, 0, 1800}},
    {"Form11", 26, 6, 0, kNoTaxBalanceHeaders, kNoTaxBalanceWidths},
    {"Form12", 26, 6, 0, kNoTaxBalanceHeaders, kNoTaxBalanceWidths},
    {"Form31", 26, 8, 0, kTaxBalanceHeaders, kTaxBalanceWidths},
    {"Form33", 26, 8, 0, kTaxBalanceHeaders, kTaxBalanceWidths},
};

void ExpectShape(const ui::Grid& g, const GridCase& c) {
    EXPECT_EQ(g.rows(), c.rows);
    EXPECT_EQ(g.cols(), c.cols);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), c.fixedCols);
}

TEST_F(Statements, SetUpWritesHeadersWidthsAndTheBalanceSheetsAssetCodes) {
    for (const auto& c : kSetUpGrids) {
        SCOPED_TRACE(c.form);
        auto& g = grid(c.form);
        ExpectShape(g, c);
        EXPECT_EQ(Headers(g), c.headers);
        EXPECT_EQ(Widths(g), c.widths);
        if (c.rows == 26) {
            // Asset codes 100 to 340 in column 0; the right-hand codes come only with the layout.
            for (int r = 1; r <= 25; ++r) {
                EXPECT_EQ(g.text(r, 0), std::to_string(90 + 10 * r));
                EXPECT_EQ(g.text(r, c.cols / 2), "");
            }
        } else {
            EXPECT_EQ(g.text(1, 0), "");
        }
    }
    for (const char* form : {"Form10", "Form30"}) {
        EXPECT_EQ(system.form(form).list("List1").items, (std::vector<std::string>{"650,000", "100,000"})) << form;
        EXPECT_EQ(system.form(form).list("List1").selected, -1) << form;
    }
}

// The month-by-month screens have no set-up: the opening step writes their headers and widths.
TEST_F(Statements, HalfYearScreensTakeTheirHeadersFromTheOpeningStep) {
    const GridCase cases[] = {
        {"Form8", 46, 8, 0, {"コード", "勘定科目", "１月", "２月", "３月", "４月", "５月", "６月"},
         {500, 1600, 1100, 1100, 1100, 1100, 1100, 1100}},
        {"Form17", 46, 8, 1, {"コード番号", "勘定科目", "７月", "８月", "９月", "１０月", "１１月", "１２月"},
         {500, 1600, 1100, 1100, 1100, 1100, 1100, 1100}},
        {"Form34", 46, 9, 0, {"コード", "勘定科目", "", "１月", "２月", "３月", "４月", "５月", "６月"},
         {500, 1600, 0, 1100, 1100, 1100, 1100, 1100, 1100}},
        {"Form35", 46, 9, 0, {"コード", "勘定科目", "", "７月", "８月", "９月", "１０月", "１１月", "１２月"},
         {500, 1600, 0, 1100, 1100, 1100, 1100, 1100, 1100}},
    };
    for (const auto& c : cases) EXPECT_EQ(Headers(grid(c.form)), std::vector<std::string>(c.cols, "")) << c.form;

    for (const auto* e : kEditions) {
        WriteCp932(dir_ / e->incomeStatementFile, IncomeStatementFile(*e, 45));
        system.form(e->statementsMenu).button("Command3").click();
        system.form(e->firstHalf).button(e->toSecondHalf).click();
    }
    EXPECT_TRUE(desktop.messages.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ExpectShape(grid(c.form), c);
        EXPECT_EQ(Headers(grid(c.form)), c.headers);
        EXPECT_EQ(Widths(grid(c.form)), c.widths);
    }
}

// ---- the three groups -----------------------------------------------------------------------

TEST_P(StatementsOf, AnnualButtonLoadsBothLayoutsAndEmptiesTheFiguresAtEveryPress) {
    writeLayouts();
    system.form(e().statementsMenu).show();
    press(e().statementsMenu, "Command1");
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{e().annualIncome}));

    auto& income = grid(e().annualIncome);
    auto& balance = grid(e().annualBalance);
    EXPECT_EQ(income.text(1, 0), "700");
    EXPECT_EQ(income.text(45, 1), "caption 45");
    const int rightCode = e().balanceCells / 2;
    EXPECT_EQ(balance.text(25, rightCode), "640");
    EXPECT_EQ(balance.text(1, rightCode + 1), "name 400");
    if (e().tax) {
        EXPECT_EQ(income.text(1, 2), "課税");
        EXPECT_EQ(balance.text(1, 2), "不課税");
    }
    expectEmpty(e().annualBalance, balanceColumns());  // the opening balances of the file, totals row included

    // Figures computed in between are gone after the next press; the layout is the file's as it is now.
    fill(e().annualIncome, {income.cols() - 1});
    fill(e().annualBalance, balanceColumns());
    writeLayouts(45, 25, "new ");
    press(e().statementsMenu, "Command1");
    expectEmpty(e().annualIncome, {income.cols() - 1});
    expectEmpty(e().annualBalance, balanceColumns());
    EXPECT_EQ(income.text(8, 1), "new caption 8");
    EXPECT_EQ(balance.text(8, 1), "new name 170");
    EXPECT_TRUE(desktop.messages.empty());
}

// The layouts come from the files: a registry changed but not saved does not reach the report.
TEST_P(StatementsOf, LayoutsComeFromTheSavedFileNotTheRegistryScreen) {
    writeLayouts();
    RegisterCells(e().tax ? "Form24" : "Form7", {{25, 1, "unsaved name"}});
    RegisterCells(e().tax ? "Form23" : "Form6", {{17, 1, "unsaved name"}});
    press(e().statementsMenu, "Command1");
    EXPECT_EQ(grid(e().annualIncome).text(25, 1), "caption 25");
    EXPECT_EQ(grid(e().annualBalance).text(17, 1), "name 260");
}

// Rows beyond a short registry file's end take the edition's default chart, codes and names, as the
// registry screen shows them; what the report grid held there before is gone, and the balance columns
// are emptied in every row all the same.
TEST_P(StatementsOf, ShortLayoutFileTakesTheDefaultChartBelowItsEnd) {
    writeLayouts(40, 20);
    fill(e().annualBalance, balanceColumns());
    fill(e().annualIncome, {1});
    press(e().statementsMenu, "Command1");
    auto& balance = grid(e().annualBalance);
    const int rightCode = e().tax ? 4 : 3;
    EXPECT_EQ(balance.text(20, 0), "290");
    EXPECT_EQ(balance.text(20, 1), "name 290");
    EXPECT_EQ(balance.text(21, 0), "300");
    EXPECT_EQ(balance.text(21, 1), "");  // a free account
    EXPECT_EQ(balance.text(21, rightCode), "600");
    EXPECT_EQ(balance.text(23, rightCode + 1), "元入金");
    EXPECT_EQ(balance.text(24, 1), "事業主貸");
    expectEmpty(e().annualBalance, balanceColumns());
    auto& income = grid(e().annualIncome);
    EXPECT_EQ(income.text(41, 0), "1100");
    EXPECT_EQ(income.text(41, 1), "");  // a free line
    EXPECT_EQ(income.text(45, 0), "1140");
    EXPECT_EQ(income.text(45, 1), "所得金額");
}

// A line of a registry file that ends early (the code alone, as an editor that trims trailing TABs
// leaves "700"; an asset side without the right one) gives every report the cells that the registry
// screen shows from the same file beside the ones the line holds: the default chart's, not empty
// cells or what the report grid held before.
TEST_P(StatementsOf, AShortLineGivesTheReportsWhatTheRegistryShows) {
    struct Case {
        const char* what;
        bool balanceSheet;
        std::string file;  // the registry file, UTF-8
        std::vector<std::pair<const char*, const char*>> reports;  // (menu button, report screen)
    };
    const std::vector<std::pair<const char*, const char*>> incomeReports = {
        {"Command1", e().annualIncome}, {"Command2", e().monthlyIncome}, {"Command3", e().firstHalf}};
    const std::vector<std::pair<const char*, const char*>> balanceReports = {
        {"Command1", e().annualBalance}, {"Command2", e().monthlyBalance}};
    const Case cases[] = {
        {"line 1 holds its code alone", false, "700\r\n", incomeReports},
        {"line 2 ends after its caption", false, IncomeStatementFile(e(), 1) + "710\t期首棚卸\r\n",
         incomeReports},
        {"row 1 holds its asset side alone", true, e().tax ? "100\t現金\t不課税\t2,000\r\n" : "100\t現金\t2,000\r\n",
         balanceReports},
        {"row 1 holds its code alone", true, "100\r\n", balanceReports},
    };
    writeLayouts();
    const books::Edition edition = e().tax ? books::Edition::Tax : books::Edition::NoTax;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto registry = c.balanceSheet ? accounts::Registry::BalanceSheet : accounts::Registry::IncomeStatement;
        WriteCp932(file(c.balanceSheet ? e().balanceSheetFile : e().incomeStatementFile), c.file);
        const auto& form = accounts::RegistryForm(edition, registry);
        system.form(form).button(c.balanceSheet ? e().registryReload
                                                : accounts::IncomeStatementRegistry(edition).reloadButton.c_str())
            .click();
        ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
        const auto& shown = grid(form);
        const int cells = c.balanceSheet ? e().balanceCells : e().incomeCells;
        const std::vector<int> emptied = c.balanceSheet ? balanceColumns() : std::vector<int>{e().amountCol};
        for (const auto& [button, report] : c.reports) {
            SCOPED_TRACE(report);
            for (auto* visible : std::vector(system.forms.visibleForms())) visible->hide();
            system.form(e().statementsMenu).show();
            press(e().statementsMenu, button);
            ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
            for (int row = 1; row < shown.rows(); ++row)
                for (int col = 0; col < cells; ++col) {
                    if (std::find(emptied.begin(), emptied.end(), col) != emptied.end()) continue;
                    EXPECT_EQ(grid(report).text(row, col), shown.text(row, col)) << "(" << row << ", " << col << ")";
                }
        }
        if (c.file == "700\r\n") {
            EXPECT_EQ(grid(e().annualIncome).text(1, 1), e().salesCaption);
        }
        if (c.balanceSheet) {
            EXPECT_EQ(grid(e().annualBalance).text(1, cells / 2), "400");
        }
    }
}

// The statements' read of a registry file is no read of a file the books rewrite: over a file
// replaced since the registry took it up, the report shows the file as it is now, and the registry
// still holds what it took up, its save refused as before the report read the file.
TEST_P(StatementsOf, AReportsReadOfARegistryFileIsNoReadOfTheRegistry) {
    const books::Edition edition = e().tax ? books::Edition::Tax : books::Edition::NoTax;
    const auto& bs = accounts::BalanceSheetRegistry(edition);
    const auto& is = accounts::IncomeStatementRegistry(edition);
    struct Case {
        const char* file;
        const char* registry;
        std::string reload, save;
        const char* report;
        std::string (*layout)(const EditionCase&, int, const std::string&);
        int rows;
    };
    const Case cases[] = {
        {e().balanceSheetFile, e().registry, bs.reloadButton, bs.saveButton, e().annualBalance, BalanceSheetFile, 25},
        {e().incomeStatementFile, e().incomeRegistry, is.reloadButton, is.saveButton, e().annualIncome,
         IncomeStatementFile, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeLayouts();
        press(c.registry, c.reload.c_str());
        const std::string taken = grid(c.registry).rowText(1);
        WriteCp932(file(c.file), c.layout(e(), c.rows, "new "));
        const auto replaced = Bytes(file(c.file));
        press(e().statementsMenu, "Command1");
        EXPECT_EQ(grid(c.report).text(1, 1), c.layout == BalanceSheetFile ? "new name 100" : "new caption 1");
        desktop.messages.clear();
        press(c.registry, c.save.c_str());
        EXPECT_EQ(desktop.messages.size(), 1u);
        for (const auto& message : desktop.messages)
            EXPECT_NE(message.text.find("ほかで書き換えられています"), std::string::npos) << message.text;
        EXPECT_EQ(Bytes(file(c.file)), replaced);
        EXPECT_EQ(grid(c.registry).rowText(1), taken);
    }
}

// The prompt goes with the carriers: it would otherwise invite a press that is refused.
TEST_P(StatementsOf, MonthlyButtonEmptiesTheNoteAndPromptAndSetsEveryCarrierToNotComputed) {
    writeLayouts();
    auto& income = system.form(e().monthlyIncome);
    auto& balance = system.form(e().monthlyBalance);
    // Before the first load each carrier holds its own name; the screen never shows them.
    for (const auto& carrier : e().carriers) {
        auto& label = balance.label(carrier);
        EXPECT_EQ(label.caption, carrier.substr(0, carrier.find('('))) << carrier;
        EXPECT_FALSE(label.visible()) << carrier;
    }

    income.label(e().noteLabel).caption = "１月の貸借対照表は次葉";
    balance.label("Label14").caption = "１月をクリックしてください";
    for (const auto& carrier : e().carriers) balance.label(carrier).caption = "123,456";
    fill(e().monthlyIncome, {grid(e().monthlyIncome).cols() - 1});
    fill(e().monthlyBalance, balanceColumns());

    system.form(e().statementsMenu).show();
    press(e().statementsMenu, "Command2");
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{e().monthlyIncome}));
    EXPECT_EQ(income.label(e().noteLabel).caption, "");
    for (const auto& carrier : e().carriers) EXPECT_EQ(balance.label(carrier).caption, "") << carrier;
    EXPECT_EQ(balance.label("Label14").caption, "");
    expectEmpty(e().monthlyIncome, {grid(e().monthlyIncome).cols() - 1});
    expectEmpty(e().monthlyBalance, balanceColumns());
    EXPECT_EQ(grid(e().monthlyBalance).text(24, 0), "330");
}

// An opening text is one amount of whole yen everywhere: rounded on the text as typed, halves to
// even, however many digits it has, where a double would hold some of these texts as a half and round
// it the other way. With the text on cash and 元入金 and a sale of 11 in January (net 10 and tax 1 in
// the tax edition), the registry's totals show the amount, the annual sheet and every month-end sheet
// balance at the amount plus 11, December's is the annual sheet cell for cell, and the cash ledger
// runs from the amount.
TEST_P(StatementsOf, AnOpeningTextIsOneAmountOnEverySheet) {
    struct Case {
        const char* text;
        std::int32_t yen;
    };
    const Case cases[] = {
        {"100.5", 100},
        {"2.5", 2},
        {"1.4999999999999999", 1},      // a double holds 1.5, which rounds to 2
        {"-1.4999999999999999", -1},    // -1.5 to -2
        {"0.5000000000000000001", 1},   // 0.5 to 0
        {"2.5000000000000001", 3},      // 2.5 to 2
        {"1,001.49999999999999", 1001}, // 1001.5 to 1,002
    };
    writeLayouts();
    WriteCp932(file("data03zei.txt"), "10\r\n");
    WriteCp932(file("data03zei2.txt"), "8\r\n");
    const books::Edition edition = e().tax ? books::Edition::Tax : books::Edition::NoTax;
    const auto& c = books::JournalLayoutOf(edition);
    std::vector<CellWrite> sale{{1, c.date, "110"}, {1, c.debitCode, "100"}, {1, c.creditCode, "700"}, {1, c.amount, "11"}};
    if (e().tax) sale.insert(sale.end(), {{1, c.debitClass, "不課税"}, {1, c.creditClass, "課税"}});
    WriteJournal(edition, sale);

    const char* const registryForm = e().tax ? "Form23" : "Form6";
    const char* const ledgerForm = e().tax ? "Form27" : "Form3";
    const int assetCol = e().assetCol, rightCol = e().rightCol;
    auto sheetOf = [&](const char* form) {
        std::vector<std::string> cells;
        for (int row = 1; row <= 25; ++row)
            for (int col : balanceColumns()) cells.push_back(grid(form).text(row, col));
        return cells;
    };
    // The registry takes its file up first, as the edition's start does: a save rewrites only a file
    // that this program has read.
    press(registryForm, accounts::BalanceSheetRegistry(edition).reloadButton.c_str());
    std::vector<CellWrite> noOpenings;
    for (int row = 1; row <= 25; ++row)
        for (int col : balanceColumns()) noOpenings.push_back({row, col, {}});
    RegisterCells(registryForm, noOpenings);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        const std::string closing = books::AmountText(k.yen + 11);
        auto& registry = grid(registryForm);
        RegisterCells(registryForm, {{1, assetCol, k.text}, {23, rightCol, k.text}});  // 現金, 元入金

        press(registryForm, e().tax ? "Command8" : "Command5");  // save with the totals
        EXPECT_EQ(registry.text(25, assetCol), std::to_string(k.yen));
        EXPECT_EQ(registry.text(25, rightCol), std::to_string(k.yen));

        press(e().statementsMenu, "Command1");
        press(e().annualIncome, "Command1");
        press(e().annualBalance, "Command1");
        const auto annual = sheetOf(e().annualBalance);
        EXPECT_EQ(grid(e().annualBalance).text(1, assetCol), closing);
        EXPECT_EQ(grid(e().annualBalance).text(25, assetCol), closing);
        EXPECT_EQ(grid(e().annualBalance).text(25, rightCol), closing);

        press(e().statementsMenu, "Command2");
        for (int month = 1; month <= 12; ++month) {
            press(e().monthlyIncome, ("Command" + std::to_string(month)).c_str());
            press(e().monthlyBalance, ("Command" + std::to_string(month + 1)).c_str());
            EXPECT_EQ(grid(e().monthlyBalance).text(1, assetCol), closing) << month;
            EXPECT_EQ(grid(e().monthlyBalance).text(25, assetCol), closing) << month;
            EXPECT_EQ(grid(e().monthlyBalance).text(25, rightCol), closing) << month;
        }
        EXPECT_EQ(sheetOf(e().monthlyBalance), annual);

        auto& ledger = system.form(ledgerForm);
        ledger.textBox("Text1").text = "100";
        press(ledgerForm, e().tax ? "Command3" : "Command1");
        const int balanceCol = e().tax ? 7 : 6;
        EXPECT_EQ(ledger.grid().text(1, balanceCol), k.text);  // the opening line shows the cell as typed
        EXPECT_EQ(ledger.grid().text(2, balanceCol), closing);
    }
    EXPECT_TRUE(desktop.messages.empty());
}

// The balance sheet's back button reloads both monthly layouts and empties the note, but a carrier
// written since the menu's load still carries its month.
TEST_P(StatementsOf, BackButtonReloadsBothLayoutsAndKeepsTheCarriers) {
    writeLayouts();
    press(e().statementsMenu, "Command2");
    auto& income = system.form(e().monthlyIncome);
    auto& balance = system.form(e().monthlyBalance);
    income.label(e().noteLabel).caption = "２月の貸借対照表は次葉";
    balance.label(e().carriers[1]).caption = "50,000";
    balance.label("Label14").caption = "２月をクリックしてください";
    fill(e().monthlyIncome, {grid(e().monthlyIncome).cols() - 1});
    fill(e().monthlyBalance, balanceColumns());
    balance.show();
    income.hide();

    writeLayouts(45, 25, "new ");
    press(e().monthlyBalance, "Command15");
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{e().monthlyIncome}));
    EXPECT_EQ(income.label(e().noteLabel).caption, "");
    EXPECT_EQ(balance.label(e().carriers[1]).caption, "50,000");
    EXPECT_EQ(balance.label(e().carriers[0]).caption, "");
    EXPECT_EQ(balance.label("Label14").caption, "２月をクリックしてください");
    expectEmpty(e().monthlyIncome, {grid(e().monthlyIncome).cols() - 1});
    expectEmpty(e().monthlyBalance, balanceColumns());
    EXPECT_EQ(grid(e().monthlyIncome).text(3, 1), "new caption 3");
    EXPECT_EQ(grid(e().monthlyBalance).text(3, 1), "new name 120");
}

// A layout saved by an editor that trims trailing TABs has no spare cell to empty the amount column:
// every load of an income statement empties it all the same, the menu's buttons and the monthly
// balance sheet's back button alike, so no figure of an earlier press stays to be printed.
TEST_P(StatementsOf, EveryLoadEmptiesTheAmountColumnOfATrimmedLayout) {
    std::string trimmed;
    for (int n = 1; n <= 45; ++n) trimmed += std::to_string(690 + 10 * n) + "\tcaption" + (e().tax ? "\t課税" : "") + "\r\n";
    writeLayouts();
    WriteCp932(file(e().incomeStatementFile), trimmed);
    struct Load {
        const char* screen;  // where the button stands
        const char* button;
        const char* income;  // the income statement it loads
    };
    const Load loads[] = {{e().statementsMenu, "Command1", e().annualIncome},
                          {e().statementsMenu, "Command2", e().monthlyIncome},
                          {e().monthlyBalance, "Command15", e().monthlyIncome}};
    for (const auto& load : loads) {
        SCOPED_TRACE(std::string(load.screen) + "." + load.button);
        fill(load.income, {grid(load.income).cols() - 1});
        system.form(load.screen).show();
        press(load.screen, load.button);
        EXPECT_TRUE(desktop.messages.empty());
        EXPECT_EQ(grid(load.income).text(45, 1), "caption");
        expectEmpty(load.income, {grid(load.income).cols() - 1});
    }
}

// The back button reloads the same files: the carrier written before it still belongs to the income
// statement's layout and the journal, so the month's balance sheet takes it up without the income
// statement pressed again, and shows what it showed before.
TEST_P(StatementsOf, AfterTheBackButtonAMonthStillFindsItsCarrier) {
    writeLayouts();
    if (e().tax) {
        WriteCp932(dir_ / "data03zei.txt", "10\r\n");
        WriteCp932(dir_ / "data03zei2.txt", "8\r\n");
    }
    system.form(e().statementsMenu).show();
    press(e().statementsMenu, "Command2");
    press(e().monthlyIncome, "Command3");
    press(e().monthlyIncome, e().monthlyNextPage);
    press(e().monthlyBalance, "Command4");
    const std::string computed = grid(e().monthlyBalance).rowText(25);
    press(e().monthlyBalance, "Command15");
    expectEmpty(e().monthlyBalance, balanceColumns());
    press(e().monthlyIncome, e().monthlyNextPage);
    press(e().monthlyBalance, "Command4");
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
    EXPECT_EQ(grid(e().monthlyBalance).rowText(25), computed);
    EXPECT_NE(grid(e().monthlyBalance).text(25, balanceColumns()[1]), "");
}

TEST_P(StatementsOf, MonthByMonthOpeningEmptiesEveryMonthColumnOfBothHalves) {
    WriteCp932(file(e().incomeStatementFile), IncomeStatementFile(e(), 45));
    press(e().statementsMenu, "Command3");
    press(e().firstHalf, e().toSecondHalf);
    // Figures of an earlier journal in both halves, as if the quarters had been computed.
    fill(e().firstHalf, monthColumns());
    fill(e().secondHalf, monthColumns());

    system.form(e().firstHalf).hide();
    press(e().statementsMenu, "Command3");
    expectEmpty(e().firstHalf, monthColumns());
    EXPECT_EQ(grid(e().firstHalf).text(45, 1), "caption 45");
    press(e().firstHalf, e().toSecondHalf);
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{e().secondHalf}));
    expectEmpty(e().secondHalf, monthColumns());
    EXPECT_EQ(grid(e().secondHalf).text(1, 0), "700");
}

// Both half-year printouts print the first 15 characters of a caption and cut it further only where
// the first month's amount begins: in their type of 8.5 points (their columns leave a caption of 15
// full-width characters room at none), 85 twips a half-width character on the headless printer, a
// caption from 1500 twips has room up to the amount's first digit less a blank.
TEST_P(StatementsOf, MonthByMonthPrintoutsCutACaptionWhereTheFirstMonthBegins) {
    struct Line {
        std::string caption, firstMonth, printed;
    };
    const Line lines[] = {
        {"ABCDEFGHIJKLMNO", "0", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", "0", "ABCDEFGHIJKLMNO"},
        {"青色申告特別控除前所得金額", "0", "青色申告特別控除前所得金額"},
        {"青色申告特別控除前所得金額", "-1,234,567,890", "青色申告特別控除前所"},  // the amount from 3445
    };
    std::string layout;
    for (int n = 1; n <= 45; ++n) {
        const bool listed = n <= static_cast<int>(std::size(lines));
        layout += std::to_string(690 + 10 * n) + "\t" + (listed ? lines[n - 1].caption : "caption") +
                  (e().tax ? "\t課税" : "") + "\t\r\n";
    }
    WriteCp932(file(e().incomeStatementFile), layout);
    press(e().statementsMenu, "Command3");
    press(e().firstHalf, e().toSecondHalf);
    const std::pair<const char*, const char*> printouts[] = {
        {e().firstHalf, e().tax ? "Command6" : "Command3"}, {e().secondHalf, e().tax ? "Command6" : "Command4"}};
    for (const auto& [form, button] : printouts) {
        SCOPED_TRACE(form);
        for (std::size_t i = 0; i < std::size(lines); ++i)
            grid(form).setText(static_cast<int>(i) + 1, monthColumns()[0], lines[i].firstMonth);
        desktop.device.items.clear();
        desktop.printerAnswers.push_back(true);
        press(form, button);
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            // The header row prints at 1500.
            const int y = 1500 + desktop.device.lineHeightTwips() * (static_cast<int>(i) + 1);
            std::string printed = "(none)";
            for (const auto& item : desktop.device.items)
                if (item.kind == ui::CapturePrinter::Item::Text && item.x == 1500 && item.y == y) printed = item.text;
            EXPECT_EQ(printed, lines[i].printed) << "line " << i + 1;
        }
    }
}

// The second half's menu button empties both grids, headers included; the next opening writes them
// again.
TEST_P(StatementsOf, SecondHalfMenuButtonClearsBothHalvesAndTheNextOpeningRestoresTheHeaders) {
    WriteCp932(file(e().incomeStatementFile), IncomeStatementFile(e(), 45));
    press(e().statementsMenu, "Command3");
    press(e().firstHalf, e().toSecondHalf);
    press(e().secondHalf, e().secondHalfMenuButton);
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{e().mainMenu}));
    for (const char* form : {e().firstHalf, e().secondHalf}) {
        auto& g = grid(form);
        EXPECT_EQ(g.rows(), 46);
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c) ASSERT_EQ(g.text(r, c), "") << form << " (" << r << ", " << c << ")";
    }
    press(e().statementsMenu, "Command3");
    EXPECT_EQ(grid(e().firstHalf).text(0, monthColumns()[0]), "１月");
    EXPECT_EQ(grid(e().firstHalf).colWidth(1), 1600);
}

// A half-year screen emptied by the second half's menu button holds no codes: its buttons refuse
// rather than show 0 on every line, until the statements menu opens it again.
TEST_P(StatementsOf, AnEmptiedHalfYearScreenRefusesItsButtons) {
    WriteCp932(file(e().incomeStatementFile), IncomeStatementFile(e(), 45));
    if (e().tax) {
        WriteCp932(dir_ / "data03zei.txt", "10\r\n");
        WriteCp932(dir_ / "data03zei2.txt", "8\r\n");
    }
    press(e().statementsMenu, "Command3");
    press(e().firstHalf, e().toSecondHalf);
    press(e().secondHalf, e().secondHalfMenuButton);
    for (const char* form : {e().firstHalf, e().secondHalf}) {
        SCOPED_TRACE(form);
        desktop.messages.clear();
        press(form, "Command1");
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_NE(desktop.messages[0].text.find("開き直してください"), std::string::npos) << desktop.messages[0].text;
        expectEmpty(form, monthColumns());
    }
    press(e().statementsMenu, "Command3");
    desktop.messages.clear();
    press(e().firstHalf, "Command1");
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
    EXPECT_EQ(grid(e().firstHalf).text(1, monthColumns()[0]), "0");
}

// ---- the layout files, checked before anything is shown ----------------------------------------

enum class FileState { Missing, Empty, Refused, Shifted };

// Every statement button reads and checks each layout file it needs before it shows or changes a
// screen. A missing or empty registry file reads as one of no lines: the report takes the default
// chart, as the registry screen shows it, and its sheets balance (the right-hand side included). A
// refused file (saved in UTF-8, or with a line that has text beyond the registry's last cell, which
// a report grid of more columns could take) stops the button with a message naming it: the user
// stays where they were and no report grid or label changes. The statements menu's monthly button sets the carriers
// to not computed before it reads a file, whatever follows; the back button keeps them.
TEST_P(StatementsOf, EveryLayoutFileIsCheckedBeforeAStatementButtonChangesAScreen) {
    struct Button {
        const char* name;
        bool monthly, back, byMonth;
    };
    const Button buttons[] = {{"annual", false, false, false},
                              {"monthly", true, false, false},
                              {"back", true, true, false},
                              {"month by month", false, false, true}};
    if (e().tax) {
        WriteCp932(dir_ / "data03zei.txt", "10\r\n");
        WriteCp932(dir_ / "data03zei2.txt", "8\r\n");
    }
    // Cash from a sale and a loan: 8,000 on the left, the loan and the income on the right.
    const auto& c = books::JournalLayoutOf(e().tax ? books::Edition::Tax : books::Edition::NoTax);
    std::vector<CellWrite> entries;
    for (auto [row, date, credit, amount] : {std::tuple{1, "110", "700", "5,000"}, std::tuple{2, "115", "420", "3,000"}}) {
        entries.insert(entries.end(),
                       {{row, c.date, date}, {row, c.debitCode, "100"}, {row, c.creditCode, credit}, {row, c.amount, amount}});
        if (e().tax) entries.insert(entries.end(), {{row, c.debitClass, "不課税"}, {row, c.creditClass, "不課税"}});
    }
    WriteJournal(e().tax ? books::Edition::Tax : books::Edition::NoTax, entries);
    const int rightCode = e().balanceCells / 2;
    for (const char* layoutFile : {e().incomeStatementFile, e().balanceSheetFile})
        for (FileState state : {FileState::Missing, FileState::Empty, FileState::Refused, FileState::Shifted})
            for (const auto& b : buttons) {
                if (b.byMonth && std::string(layoutFile) != e().incomeStatementFile) continue;  // it reads no other
                SCOPED_TRACE(std::string(layoutFile) + " " + std::to_string(static_cast<int>(state)) + " " + b.name);
                for (auto* form : std::vector(system.forms.visibleForms())) form->hide();
                writeLayouts(45, 25, "old ");
                system.form(e().statementsMenu).show();
                const char* income = b.byMonth ? e().firstHalf : b.monthly ? e().monthlyIncome : e().annualIncome;
                const char* balance = b.monthly ? e().monthlyBalance : e().annualBalance;
                const std::vector<int> figures =
                    b.byMonth ? monthColumns() : std::vector<int>{grid(income).cols() - 1};
                const char* firstCarrier = e().carriers[0].c_str();
                if (b.monthly) {
                    press(e().statementsMenu, "Command2");
                    press(income, "Command1");
                    ASSERT_EQ(system.form(balance).label(firstCarrier).caption, "5,000");
                    if (b.back) {
                        press(income, e().monthlyNextPage);
                    } else {
                        system.form(income).hide();
                        system.form(e().statementsMenu).show();
                    }
                }
                const std::vector<std::string> before = visibleNames();
                fill(income, figures);
                fill(balance, balanceColumns());
                std::vector<std::string> rows;
                for (const char* form : {income, balance})
                    for (int r = 0; r < grid(form).rows(); ++r) rows.push_back(grid(form).rowText(r));
                const std::string note = system.form(e().monthlyIncome).label(e().noteLabel).caption;

                const auto path = file(layoutFile);
                if (state == FileState::Missing) std::filesystem::remove(path);
                if (state == FileState::Empty) WriteCp932(path, "");
                if (state == FileState::Refused)
                    std::ofstream(path, std::ios::binary) << "700\t売上\t\r\n";  // UTF-8
                if (state == FileState::Shifted) {
                    std::string text = layoutFile == std::string(e().incomeStatementFile) ? IncomeStatementFile(e(), 45)
                                                                                 : BalanceSheetFile(e(), 25);
                    WriteCp932(path, text.insert(text.find("\r\n"), "\tx"));
                }
                desktop.messages.clear();
                if (b.back) press(balance, "Command15");
                else press(e().statementsMenu, b.byMonth ? "Command3" : b.monthly ? "Command2" : "Command1");

                const std::string carrier = system.form(e().monthlyBalance).label(firstCarrier).caption;
                if (b.monthly) {
                    EXPECT_EQ(carrier, b.back ? "5,000" : "");
                }
                if (state == FileState::Refused || state == FileState::Shifted) {
                    EXPECT_EQ(visibleNames(), before);
                    ASSERT_EQ(desktop.messages.size(), 1u);
                    EXPECT_NE(desktop.messages[0].text.find(path.string()), std::string::npos) << desktop.messages[0].text;
                    std::size_t i = 0;
                    for (const char* form : {income, balance})
                        for (int r = 0; r < grid(form).rows(); ++r) EXPECT_EQ(grid(form).rowText(r), rows[i++]) << form << r;
                    EXPECT_EQ(system.form(e().monthlyIncome).label(e().noteLabel).caption, note);
                    continue;
                }
                EXPECT_EQ(visibleNames(), std::vector<std::string>{income});
                EXPECT_TRUE(desktop.messages.empty());
                expectEmpty(income, figures);
                const bool incomeDefault = std::string(layoutFile) == e().incomeStatementFile;
                EXPECT_EQ(grid(income).text(1, 1), incomeDefault ? e().salesCaption : "old caption 1");
                if (b.byMonth) continue;
                expectEmpty(balance, balanceColumns());
                EXPECT_EQ(grid(balance).text(1, 1), incomeDefault ? "old name 100" : "現　金");
                EXPECT_EQ(grid(balance).text(3, rightCode), "420");
                EXPECT_EQ(grid(balance).text(3, rightCode + 1), incomeDefault ? "old name 420" : "借入金");

                // January, or the year: both sides come to 8,000.
                press(income, "Command1");
                press(income, b.monthly ? e().monthlyNextPage : "Command2");
                press(balance, b.monthly ? "Command2" : "Command1");
                EXPECT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
                EXPECT_EQ(grid(balance).text(25, balanceColumns()[0]), "8,000");
                EXPECT_EQ(grid(balance).text(25, balanceColumns()[1]), "8,000");
                EXPECT_EQ(grid(balance).text(3, balanceColumns()[1]), "3,000");
            }
}

// A carrier is computed only by its month of the income statement: neither the caption a carrier is
// created with (its own name) nor any other caption passes for its figure.
TEST_P(StatementsOf, NoCaptionOfACarrierPassesForAComputedFigure) {
    writeLayouts();
    auto& balance = system.form(e().monthlyBalance);
    for (std::size_t m = 0; m < e().carriers.size(); ++m) {
        const std::string& carrier = e().carriers[m];
        const std::string button = "Command" + std::to_string(m + 2);
        for (const std::string& caption : {carrier.substr(0, carrier.find('(')), std::string("5,000")}) {
            SCOPED_TRACE(carrier + " " + caption);
            balance.label(carrier).caption = caption;
            balance.show();
            fill(e().monthlyBalance, balanceColumns());
            desktop.messages.clear();
            press(e().monthlyBalance, button.c_str());
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_NE(desktop.messages[0].text.find("が計算されていません"), std::string::npos) << desktop.messages[0].text;
            EXPECT_EQ(grid(e().monthlyBalance).text(1, balanceColumns()[0]), "9,999");
        }
    }
}

// ---- navigation ---------------------------------------------------------------------------------

struct Switch {
    const char* form;
    const char* button;
    const char* target;
};

TEST_F(Statements, NavigationButtonsShowTheirTargetAndHideTheirScreen) {
    const Switch switches[] = {
        {"Form9", "Command4", "Form39"},   {"Form10", "Command2", "Form11"}, {"Form10", "Command5", "Form39"},
        {"Form11", "Command2", "Form13"},  {"Form11", "Command5", "Form39"}, {"Form30", "Command2", "Form31"},
        {"Form31", "Command2", "Form19"},  {"Form5", "Command14", "Form12"}, {"Form12", "Command1", "Form13"},
        {"Form32", "Command13", "Form33"}, {"Form33", "Command1", "Form19"},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(std::string(s.form) + "." + s.button);
        for (auto* f : std::vector<ui::Form*>(system.forms.visibleForms())) f->hide();
        system.form(s.form).show();
        system.form(s.form).button(s.button).click();
        EXPECT_EQ(system.forms.visibleForms().size(), 1u);
        EXPECT_TRUE(system.form(s.target).visible());
    }
    EXPECT_TRUE(desktop.messages.empty());
    // The tax edition has no way to the paid-support pages from its statements.
    for (const char* form : {"Form29", "Form30", "Form31"}) EXPECT_EQ(system.form(form).find("Command4"), nullptr);
    for (const char* form : {"Form30", "Form31"}) EXPECT_EQ(system.form(form).find("Command5"), nullptr);
}

// ---- the windows --------------------------------------------------------------------------------

const char* const kScreens[] = {"Form9",  "Form29", "Form10", "Form11", "Form30", "Form31", "Form5", "Form12",
                                "Form32", "Form33", "Form8",  "Form17", "Form34", "Form35"};

// The report screens' title bars carry their names.
TEST_F(Statements, EveryScreenIsTitledByItsName) {
    for (const char* name : kScreens) EXPECT_EQ(system.form(name).title, name);
}

// The monthly screens' grounds, colours and type sizes. A control that gives no size of its own shows
// its window's; a size left open here is not checked.
TEST_F(Statements, MonthlyScreensShowTheirGroundsColoursAndTypeSizes) {
    struct Window {
        const char* form;
        std::optional<std::uint32_t> ground;
    };
    for (const Window& w : {Window{"Form5", 0xC0C0FF}, {"Form12", 0xFFFFC0}, {"Form32", {}}, {"Form33", {}}})
        EXPECT_EQ(system.form(w.form).backColor, w.ground) << w.form;

    struct Look {
        const char* form;
        const char* control;
        std::optional<std::uint32_t> fore, back;
        std::optional<double> points;
    };
    const Look looks[] = {
        {"Form5", "Label1", {}, 0xFFC0C0, 14.25},
        {"Form5", "Label2", {}, 0xFFC0C0, 12},
        {"Form5", "Command1", {}, 0xFFFF00, 11.25},
        {"Form5", "Command6", {}, 0xFFFF00, 11.25},
        {"Form5", "Command7", {}, 0xFF8000, 11.25},
        {"Form5", "Command12", {}, 0xFF8000, 11.25},
        {"Form5", "Command15", {}, 0x00FF00, 12},
        {"Form5", "Text1", {}, 0xFFFFC0, 11.25},
        {"Form5", "Label4", 0xFF0000, 0xC0FFFF, 14.25},
        {"Form5", "Command14", {}, 0xFFFF00, 12},
        {"Form5", "MSFlexGrid1", {}, {}, 11.25},
        {"Form12", "Label1", {}, 0xC0FFC0, 15.75},
        {"Form12", "Text1", {}, 0xFF8080, 11.25},
        {"Form12", "Command2", {}, 0x00FFFF, 11.25},   // January
        {"Form12", "Command4", {}, 0x00FFFF, 11.25},   // March
        {"Form12", "Command5", {}, 0xFF8000, 11.25},   // April
        {"Form12", "Command7", {}, 0xFF8000, 11.25},   // June
        {"Form12", "Command8", {}, 0x00FFFF, 11.25},   // July
        {"Form12", "Command10", {}, 0x00FFFF, 11.25},  // September
        {"Form12", "Command11", {}, 0xFF8080, 11.25},  // October
        {"Form12", "Command13", {}, 0xFF8080, 11.25},  // December
        {"Form12", "Label14", 0xFF0000, 0xFFE0C0, 12},
        {"Form12", "Command15", {}, 0xFFC080, 12},
        {"Form12", "Command1", {}, 0xC0C0FF, 12},
        {"Form12", "Command14", {}, 0x00FF00, 12},
        {"Form32", "Label3", 0xFF0000, 0xFFFFC0, {}},
        {"Form33", "Label14", 0xFF0000, 0xFFFFC0, {}},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(std::string(l.form) + "." + l.control);
        ui::Form& form = system.form(l.form);
        const ui::Control& c = form.control(l.control);
        EXPECT_EQ(c.foreColor, l.fore);
        EXPECT_EQ(c.backColor, l.back);
        if (l.points) {
            EXPECT_EQ(c.fontPoints > 0 ? c.fontPoints : form.fontPoints, *l.points);
        }
    }
    EXPECT_TRUE(system.form("Form12").control("Label14").bold);
}

}  // namespace
}  // namespace qurel::testing
