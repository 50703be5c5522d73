// The registry screens as their set-up leaves them (the grid's shape, headers and widths, the default
// chart of accounts of each edition, the registration lists), what their saves add up, and the account
// chart with its name lookups.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "accounts/account_chart.h"
#include "accounts/registry_forms.h"
#include "books/data_files.h"
#include "books/table_file.h"
#include "editions.h"
#include "system_fixture.h"
#include "ui/headless.h"

namespace qurel::testing {
namespace {

using Registry = SystemTest;

// Columns of one balance-sheet side: code, name, class (-1: none), opening balance.
struct Side {
    int code, name, taxClass, opening;
};
struct BalanceSheetLayout {
    const char* form;
    Side asset, right;
};
const BalanceSheetLayout kNoTax{.form = "Form6",
                                .asset = {.code = 0, .name = 1, .taxClass = -1, .opening = 2},
                                .right = {.code = 3, .name = 4, .taxClass = -1, .opening = 5}};
const BalanceSheetLayout kTax{.form = "Form23",
                              .asset = {.code = 0, .name = 1, .taxClass = 2, .opening = 3},
                              .right = {.code = 4, .name = 5, .taxClass = 6, .opening = 7}};

struct SideCells {
    const char* code;
    const char* name;
    const char* taxClass;  // tax edition only
    const char* opening;
};
struct BalanceSheetCase {
    int row;
    SideCells noTaxAsset, taxAsset, noTaxRight, taxRight;
};

// A sample of rows: plain fixed accounts, the U+3000 names, the suspense tax accounts, free rows,
// the preset "0" cells and the totals row.
const BalanceSheetCase kBalanceSheetRows[] = {
    {1, {"100", "現　金", "", ""}, {"100", "現　金", "不課税", ""}, {"400", "支払手形", "", ""}, {"400", "支払手形", "不課税", ""}},
    {7, {"160", "有価証券", "", ""}, {"160", "有価証券", "非課税", ""}, {"460", "", "", ""}, {"460", "仮受消費税", "不課税", ""}},
    {8, {"170", "棚卸資産", "", ""}, {"170", "棚卸資産", "不課税", ""}, {"470", "", "", ""}, {"470", "", "", ""}},
    {11, {"200", "建　物", "", ""}, {"200", "建　物", "課税", ""}, {"500", "", "", ""}, {"500", "", "", ""}},
    {14, {"230", "車両運搬具", "", ""}, {"230", "車両運搬具", "課税", ""}, {"530", "貸倒引当金", "", ""}, {"530", "貸倒引当金", "不課税", ""}},
    {16, {"250", "土　地", "", ""}, {"250", "土　地", "非課税", ""}, {"550", "", "", ""}, {"550", "", "", ""}},
    {17, {"260", "", "", ""}, {"260", "仮払消費税", "不課税", ""}, {"560", "", "", ""}, {"560", "", "", ""}},
    {18, {"270", "", "", ""}, {"270", "", "", ""}, {"570", "", "", ""}, {"570", "", "", ""}},
    {22, {"310", "", "", ""}, {"310", "", "", ""}, {"610", "事業主借", "", "0"}, {"610", "事業主借", "不課税", "0"}},
    {23, {"320", "", "", ""}, {"320", "", "", ""}, {"620", "元入金", "", ""}, {"620", "元入金", "不課税", ""}},
    {24, {"330", "事業主貸", "", "0"}, {"330", "事業主貸", "不課税", "0"},
     {"630", "青色申告特別控除前の所得金額", "", "0"}, {"630", "青色申告特別控除前の所得金額", "不課税", "0"}},
    {25, {"340", "合　　計", "", ""}, {"340", "合　　計", "", ""}, {"640", "合　計", "", ""}, {"640", "合　計", "", ""}},
};

void ExpectSide(const ui::Grid& g, int row, const Side& cols, const SideCells& cells, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(g.text(row, cols.code), cells.code);
    EXPECT_EQ(g.text(row, cols.name), cells.name);
    if (cols.taxClass >= 0) {
        EXPECT_EQ(g.text(row, cols.taxClass), cells.taxClass);
    }
    EXPECT_EQ(g.text(row, cols.opening), cells.opening);
}

TEST_F(Registry, BalanceSheetGridsOfBothEditions) {
    auto& noTax = grid("Form6");
    auto& tax = grid("Form23");
    EXPECT_EQ(noTax.rows(), 26);
    EXPECT_EQ(noTax.cols(), 6);
    EXPECT_EQ(tax.rows(), 26);
    EXPECT_EQ(tax.cols(), 8);
    EXPECT_EQ(noTax.fixedRows(), 1);
    EXPECT_EQ(noTax.fixedCols(), 0);
    EXPECT_EQ(Headers(noTax), (std::vector<std::string>{"コードNO", "勘定科目", "開始残高", "コードNO", "勘定科目", "開始残高"}));
    EXPECT_EQ(Widths(noTax), (std::vector<int>{700, 2200, 1400, 700, 3000, 1400}));
    EXPECT_EQ(Headers(tax), (std::vector<std::string>{"コードNO", "勘定科目", "消費税", "開始残高", "コードNO", "勘定科目",
                                                     "消費税", "開始残高"}));
    EXPECT_EQ(Widths(tax), (std::vector<int>{600, 1800, 800, 1500, 600, 2800, 800, 1500}));

    for (const auto& c : kBalanceSheetRows) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        ExpectSide(noTax, c.row, kNoTax.asset, c.noTaxAsset, "no-tax asset");
        ExpectSide(noTax, c.row, kNoTax.right, c.noTaxRight, "no-tax right");
        ExpectSide(tax, c.row, kTax.asset, c.taxAsset, "tax asset");
        ExpectSide(tax, c.row, kTax.right, c.taxRight, "tax right");
    }
}

// The code and opening cells that the ledgers read through the registry's accessors are those of the
// row and side asked for, in both editions, and an opening registered on the screen counts at once.
TEST_F(Registry, OtherScreensReadTheCodeAndOpeningCellsOfTheRowAndSide) {
    struct EditionCells {
        books::Edition edition;
        const SideCells BalanceSheetCase::*asset;
        const SideCells BalanceSheetCase::*right;
    };
    for (const auto& e :
         {EditionCells{books::Edition::NoTax, &BalanceSheetCase::noTaxAsset, &BalanceSheetCase::noTaxRight},
          EditionCells{books::Edition::Tax, &BalanceSheetCase::taxAsset, &BalanceSheetCase::taxRight}}) {
        SCOPED_TRACE(e.edition == books::Edition::Tax ? "tax" : "no-tax");
        for (const auto& c : kBalanceSheetRows) {
            SCOPED_TRACE("row " + std::to_string(c.row));
            EXPECT_EQ(accounts::RegistryCodeCell(system, e.edition, c.row, accounts::Side::Asset), (c.*e.asset).code);
            EXPECT_EQ(accounts::RegistryOpeningCell(system, e.edition, c.row, accounts::Side::Asset),
                      (c.*e.asset).opening);
            EXPECT_EQ(accounts::RegistryCodeCell(system, e.edition, c.row, accounts::Side::Right), (c.*e.right).code);
            EXPECT_EQ(accounts::RegistryOpeningCell(system, e.edition, c.row, accounts::Side::Right),
                      (c.*e.right).opening);
        }
    }
    auto& f6 = system.form("Form6");
    f6.list("List2").selectText("400");
    f6.textBox("Text2").text = "250,000";
    f6.button("Command3").click();
    EXPECT_EQ(accounts::RegistryOpeningCell(system, books::Edition::NoTax, 1, accounts::Side::Right),
              grid("Form6").text(1, kNoTax.right.opening));
    EXPECT_EQ(accounts::RegistryOpeningBalance(system, books::Edition::NoTax, 1, accounts::Side::Right), 250000);
    EXPECT_EQ(accounts::RegistryOpeningCell(system, books::Edition::NoTax, 1, accounts::Side::Asset), "");
}

TEST_F(Registry, BalanceSheetCodesAndPresetsOfEveryRow) {
    for (const auto* layout : {&kNoTax, &kTax}) {
        SCOPED_TRACE(layout->form);
        auto& g = grid(layout->form);
        std::set<std::pair<int, int>> zeros;
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(g.text(row, layout->asset.code), std::to_string(90 + 10 * row));
            EXPECT_EQ(g.text(row, layout->right.code), std::to_string(390 + 10 * row));
            for (int col : {layout->asset.opening, layout->right.opening})
                if (!g.text(row, col).empty()) zeros.insert({row, col});
        }
        // Only the three accounts without a registration of their own start with "0".
        EXPECT_EQ(zeros, (std::set<std::pair<int, int>>{
                             {24, layout->asset.opening}, {22, layout->right.opening}, {24, layout->right.opening}}));
    }
}

// Every cell of the two editions' charts matches, but for the tax columns and the two accounts that
// the tax edition fixes as its suspense consumption-tax accounts.
TEST_F(Registry, BalanceSheetEditionsDifferOnlyInSuspenseTaxAccounts) {
    auto& noTax = grid("Form6");
    auto& tax = grid("Form23");
    std::set<std::pair<int, int>> differ;  // (row, column of the no-tax grid)
    for (int row = 1; row <= 25; ++row)
        for (auto [a, b] : {std::pair{kNoTax.asset, kTax.asset}, std::pair{kNoTax.right, kTax.right}})
            for (auto [ca, cb] : {std::pair{a.code, b.code}, std::pair{a.name, b.name}, std::pair{a.opening, b.opening}})
                if (noTax.text(row, ca) != tax.text(row, cb)) differ.insert({row, ca});
    EXPECT_EQ(differ, (std::set<std::pair<int, int>>{{17, kNoTax.asset.name}, {7, kNoTax.right.name}}));

    // Every tax-edition class is one of the four registry classes or empty (the free rows, the totals).
    for (int row = 1; row <= 25; ++row)
        for (int col : {kTax.asset.taxClass, kTax.right.taxClass}) {
            const auto& cls = tax.text(row, col);
            const bool named = !tax.text(row, col - 1).empty();
            EXPECT_EQ(cls.empty(), !named || row == 25) << row << "," << col;
        }
}

std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> out;
    for (int code = from; code <= to; code += 10) out.push_back(std::to_string(code));
    return out;
}
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(Registry, BalanceSheetRegistrationLists) {
    auto& f6 = system.form("Form6");
    auto& f23 = system.form("Form23");
    const auto opening = Concat({Range(100, 320), Range(400, 600), {"620"}});
    ASSERT_EQ(opening.size(), 45u);

    EXPECT_EQ(f6.list("List1").items, Concat({Range(260, 320), Range(460, 520), Range(540, 600)}));
    EXPECT_EQ(f6.list("List1").items.size(), 21u);
    EXPECT_EQ(f6.list("List2").items, opening);

    EXPECT_EQ(f23.list("List1").items, Concat({Range(270, 320), Range(470, 520), Range(540, 600)}));
    EXPECT_EQ(f23.list("List1").items.size(), 19u);
    EXPECT_EQ(f23.list("List2").items, opening);
    EXPECT_EQ(f23.list("List4").items,
              Concat({Range(100, 250), Range(270, 320), Range(400, 450), Range(470, 600), {"620"}}));
    EXPECT_EQ(f23.list("List4").items.size(), 43u);
    EXPECT_EQ(f23.list("List3").items, (std::vector<std::string>{"課税", "非課税", "免税", "不課税"}));

    for (const char* list : {"List1", "List2"}) EXPECT_EQ(f6.list(list).selected, -1);
    for (const char* list : {"List1", "List2", "List3", "List4"}) EXPECT_EQ(f23.list(list).selected, -1);
    EXPECT_EQ(f6.label("Label2").caption, "");
    EXPECT_EQ(f23.label("Label6").caption, "");
}

// ---- income-statement registries ------------------------------------------------------------

struct IncomeStatementCase {
    int line;
    const char* noTaxCaption;
    const char* taxCaption;
    const char* taxClass;
};
const IncomeStatementCase kIncomeStatementLines[] = {
    {1, "売上（雑収入含む）", "売上（雑収入含）", "課税"},
    {2, "期首商品棚卸", "期首商品棚卸", "不課税"},
    {4, "小計", "小計", ""},
    {7, "差引金額", "差引金額", ""},
    {8, "租税公課", "租税公課", "非課税"},
    {24, "貸倒金", "貸倒金", "課税"},
    {25, "", "", ""},
    {30, "", "", ""},
    {31, "雑費", "雑費", "課税"},
    {33, "差引金額", "差引金額", ""},
    {34, "貸倒引当金戻入", "貸倒引当金(戻入)", "不課税"},
    {35, "", "", ""},
    {37, "計", "計", ""},
    {38, "専従者給与", "専従者給与", "非課税"},
    {39, "貸倒引当金繰入", "貸倒引当金(繰入)", "不課税"},
    {41, "", "", ""},
    {43, "青色申告特別控除前所得金額", "青色申告特別控除前所得金額", ""},
    {45, "所得金額", "所得金額", ""},
};

TEST_F(Registry, IncomeStatementGridsOfBothEditions) {
    auto& noTax = grid("Form7");
    auto& tax = grid("Form24");
    EXPECT_EQ(noTax.rows(), 46);
    EXPECT_EQ(noTax.cols(), 3);
    EXPECT_EQ(tax.rows(), 46);
    EXPECT_EQ(tax.cols(), 4);
    EXPECT_EQ(Headers(noTax), (std::vector<std::string>{"コードNO", "勘定科目", ""}));
    EXPECT_EQ(Widths(noTax), (std::vector<int>{1200, 3500, 0}));
    EXPECT_EQ(Headers(tax), (std::vector<std::string>{"ｺｰﾄﾞ", "勘定科目", "消費税", ""}));
    EXPECT_EQ(Widths(tax), (std::vector<int>{700, 4000, 1900, 0}));

    for (const auto& c : kIncomeStatementLines) {
        SCOPED_TRACE("line " + std::to_string(c.line));
        EXPECT_EQ(noTax.text(c.line, 1), c.noTaxCaption);
        EXPECT_EQ(tax.text(c.line, 1), c.taxCaption);
        EXPECT_EQ(tax.text(c.line, 2), c.taxClass);
    }

    std::set<int> captionsDiffer;
    for (int line = 1; line <= 45; ++line) {
        EXPECT_EQ(noTax.text(line, 0), std::to_string(690 + 10 * line));
        EXPECT_EQ(tax.text(line, 0), noTax.text(line, 0));
        EXPECT_EQ(noTax.text(line, 2), "");  // the spare column stays empty
        EXPECT_EQ(tax.text(line, 3), "");
        if (noTax.text(line, 1) != tax.text(line, 1)) captionsDiffer.insert(line);
    }
    EXPECT_EQ(captionsDiffer, (std::set<int>{1, 34, 39}));
}

TEST_F(Registry, IncomeStatementRegistrationLists) {
    auto& f7 = system.form("Form7");
    auto& f24 = system.form("Form24");
    EXPECT_EQ(f7.list("List1").items, (std::vector<std::string>{" 940", " 950", " 960", " 970", " 980", " 990", "1040",
                                                               "1050", "1090", "1100"}));
    EXPECT_EQ(f24.list("List2").items,
              (std::vector<std::string>{"940", "950", "960", "970", "980", "990", "1040", "1050", "1090", "1100"}));
    EXPECT_EQ(f24.list("List1").items, (std::vector<std::string>{"課税", "非課税", "免税", "不課税"}));

    // The listed codes are exactly the lines whose caption starts empty.
    for (const auto& code : f24.list("List2").items) {
        const int line = (std::stoi(code) - 690) / 10;
        EXPECT_EQ(grid("Form24").text(line, 1), "") << code;
        EXPECT_EQ(grid("Form7").text(line, 1), "") << code;
    }
}

}  // namespace
}  // namespace qurel::testing

// ---- registry operations --------------------------------------------------------------------

namespace qurel::testing {
namespace {

// Every opening-balance cell of rows 1 to 24 holds 1: the totals show which rows each edition adds.
TEST_F(Registry, SaveAddsTheRowsOfItsEdition) {
    struct Case {
        const EditionCase& e;
        const char* assetTotal;  // no-tax: rows 1 to 24; tax: 1 to 23
        const char* rightTotal;  // no-tax: rows 1 to 24; tax: 1 to 21 and 23
    };
    const Case cases[] = {{kNoTaxEdition, "24", "24"}, {kTaxEdition, "23", "22"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.registry);
        auto& f = system.form(c.e.registry);
        std::vector<CellWrite> ones;
        for (int row = 1; row <= 24; ++row) {
            ones.push_back({row, c.e.assetCol, "1"});
            ones.push_back({row, c.e.rightCol, "1"});
        }
        RegisterCells(c.e.registry, ones);
        f.button(c.e.registrySave).click();
        EXPECT_TRUE(desktop.messages.empty());
        EXPECT_EQ(f.grid().text(25, c.e.assetCol), c.assetTotal);
        EXPECT_EQ(f.grid().text(25, c.e.rightCol), c.rightTotal);
    }
    EXPECT_EQ(system.form("Form6").label("Label2").caption, "");
    EXPECT_EQ(system.form("Form23").label("Label6").caption, "貸借があいません");
}

// File failures of the unguarded operations show the generic message with the file's path.
TEST_F(Registry, ReloadFailuresShowTheirMessage) {
    system.form("Form24").button("Command4").click();  // no file yet
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].title, "トモリカ");
    EXPECT_NE(desktop.messages[0].text.find("ファイルが見つかりません: " + (dir_ / "data03sa2.txt").string()),
              std::string::npos);
    EXPECT_EQ(grid("Form24").text(1, 1), "売上（雑収入含）");

    // One line more than the grid has rows: the file is refused whole, as an edition start refuses
    // it, before any row changes.
    std::string lines;
    for (int line = 1; line <= 46; ++line) lines += std::to_string(line) + "\tx\r\n";
    books::WriteTextFile(dir_ / "data03sa.txt", lines);
    desktop.messages.clear();
    system.form("Form7").button("Command5").click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("ファイルの行数が表の行数を超えています（46 行目）: " +
                                            (dir_ / "data03sa.txt").string()),
              std::string::npos);
    EXPECT_EQ(grid("Form7").text(1, 1), "売上（雑収入含む）");
    EXPECT_EQ(grid("Form7").text(45, 0), "1140");
}

// The end's question over input not saved, naming where it is saved.
std::string EndQuestion(const std::string& where) {
    return "保存していない入力があります（" + where + "で保存します）。保存せずに終了しますか？";
}
// The registry of a registry screen and its save button, as the end's question names them.
std::string SavedOn(const std::string& form) {
    if (form == "Form6") return "貸借対照表（資産負債調）の「保　存」";
    if (form == "Form23") return "貸借対照表（資産負債調）の「保存」";
    if (form == "Form7") return "損益計算書の「保存」";
    return "損益計算書の「保　存」";
}

// The close box of a registry screen ends the program at once, but over input that its file does not
// hold yet it first asks whether to end without saving: no keeps the program on the screen, yes ends
// it and writes nothing.
TEST_F(Registry, CloseBoxAsksBeforeInputNotYetSavedIsLost) {
    // A step: a list's item chosen, a box's text typed, or (without text) a button clicked.
    struct Step {
        const char* control;
        const char* text = nullptr;
    };
    struct Case {
        const char* what;
        const char* form;
        std::vector<Step> steps;
        bool asks;
    };
    const std::vector<Step> opening = {{"List2", "100"}, {"Text2", "500,000"}, {"Command3"}};
    auto then = [](std::vector<Step> steps, std::vector<Step> more) {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    const Case cases[] = {
        {"nothing typed", "Form6", {}, false},
        {"an opening balance registered", "Form6", opening, true},
        {"an amount typed and not registered", "Form6", {{"Text2", "500,000"}}, true},
        {"a registration with no code chosen, which keeps the amount", "Form6", {{"Text2", "500,000"}, {"Command3"}},
         true},
        {"registered, then saved", "Form6", then(opening, {{"Command5"}}), false},
        {"registered, then saved by the next page", "Form6", then(opening, {{"Command1"}}), false},
        {"saved, then registered again", "Form6", then(then(opening, {{"Command5"}}), opening), true},
        {"saved, then a name typed", "Form6", then(opening, {{"Command5"}, {"Text1", "敷金"}}), true},
        {"a tax class registered", "Form23", {{"List4", "200"}, {"List3", "非課税"}, {"Command3"}}, true},
        {"a line named", "Form7", {{"List1", " 940"}, {"Text1", "研修費"}, {"Command1"}}, true},
        {"a line named, then saved", "Form7", {{"List1", " 940"}, {"Text1", "研修費"}, {"Command1"}, {"Command4"}},
         false},
        {"a line named with its class", "Form24", {{"List2", "940"}, {"Text1", "研修費"}, {"List1", "課税"}, {"Command1"}},
         true},
        {"a line named, then saved by the menu", "Form24",
         {{"List2", "940"}, {"Text1", "研修費"}, {"Command1"}, {"Command2"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = dir_ / c.form / c.what;
        std::filesystem::create_directories(folder);
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{folder});
        auto& form = run.form(c.form);
        for (const auto& step : c.steps) {
            auto& control = form.control(step.control);
            if (control.kind() == ui::ControlKind::ListBox) ASSERT_TRUE(form.list(step.control).selectText(step.text));
            else if (control.kind() == ui::ControlKind::TextBox) run.forms.runEvent([&] { form.textBox(step.control).type(step.text); });
            else form.button(step.control).click();
        }
        const auto files = [&] {
            std::set<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
            return names;
        };
        const auto saved = files();
        screen.messages.clear();
        if (c.asks) {
            screen.confirmAnswers = {false};
            form.close();
            ASSERT_EQ(screen.messages.size(), 1u);
            EXPECT_EQ(screen.messages[0].title, "確認");
            EXPECT_EQ(screen.messages[0].text, EndQuestion(SavedOn(c.form)));
            EXPECT_FALSE(screen.ended) << "no: the program stays on the screen";
            screen.confirmAnswers = {true};
        }
        EXPECT_THROW(form.close(), ui::ProgramEnd);
        EXPECT_TRUE(screen.ended);
        EXPECT_EQ(screen.messages.size(), c.asks ? 2u : 0u);
        EXPECT_EQ(files(), saved) << "ending without saving writes nothing";
    }
}

// Every road that ends the program, from whichever window, asks the same question while a registry
// of the running edition holds input that its file does not, also after the user has left the
// registry: no keeps the program where it was, yes ends it, and neither writes a file. Without such
// input every road ends the program at once.
TEST_F(Registry, EveryRoadThatEndsTheProgramAsksWhileARegistryHoldsUnsavedInput) {
    // A user's action on a shown form: a list's item chosen, a box's text typed, a button or option
    // clicked, or (without a control) the window's close box.
    struct Act {
        const char* form;
        const char* control = nullptr;
        const char* text = nullptr;
    };
    using Acts = std::vector<Act>;
    auto join = [](std::initializer_list<Acts> runs) {
        Acts all;
        for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
        return all;
    };
    // Each edition's acts, from its main menu.
    struct EditionActs {
        Acts start;  // consent and the edition choice
        Acts toRegistry, opening, amountTyped, save, bsMenu, nextPage, lineTyped, lineRegistered, isMenu;
    };
    auto actsOf = [](const EditionCase& e) {
        // The no-tax income-statement registry lists its codes with a blank before them.
        Acts lineTyped = {{e.incomeRegistry, e.lineList, e.tax ? "940" : " 940"}, {e.incomeRegistry, e.lineBox, "研修費"}};
        if (e.tax) lineTyped.push_back({e.incomeRegistry, e.lineClassList, "課税"});
        return EditionActs{
            .start = {{"Form1", "Option2"}, {"Form1", "Command1"}, {"Form18", e.editionButton}},
            .toRegistry = {{e.mainMenu, e.settingsButton}, {e.settings, e.registryButton}},
            .opening = {{e.registry, e.openingList, "100"}, {e.registry, e.openingBox, "500,000"}, {e.registry, e.openingOk}},
            .amountTyped = {{e.registry, e.openingBox, "500,000"}},
            .save = {{e.registry, e.registrySave}},
            .bsMenu = {{e.registry, e.registryMenuButton}},
            .nextPage = {{e.registry, e.registryNextPage}},
            .lineTyped = lineTyped,
            .lineRegistered = {{e.incomeRegistry, e.lineOk}},
            .isMenu = {{e.incomeRegistry, e.incomeRegistryMenuButton}},
        };
    };
    // What the registries hold; each state leaves the user on the main menu.
    struct State {
        const char* what;
        Acts acts;
        const char* unsaved;  // the registry screen that holds input not saved; none: nothing
        const char* alsoUnsaved = nullptr;  // a second one, which the question names after it
    };
    auto statesOf = [&](const EditionActs& e, const EditionCase& c) {
        return std::vector<State>{
            {"nothing entered", {}, nullptr},
            {"an opening balance registered, then the registry's menu", join({e.toRegistry, e.opening, e.bsMenu}),
             c.registry},
            {"an amount typed and not registered, then the registry's menu",
             join({e.toRegistry, e.amountTyped, e.bsMenu}), c.registry},
            {"an opening balance registered and saved, then the registry's menu",
             join({e.toRegistry, e.opening, e.save, e.bsMenu}), nullptr},
            {"an opening balance and a line registered, saved by the next page and the menu",
             join({e.toRegistry, e.opening, e.nextPage, e.lineTyped, e.lineRegistered, e.isMenu}), nullptr},
            {"a line's name typed and not registered, then the menu that saves the rest",
             join({e.toRegistry, e.nextPage, e.lineTyped, e.isMenu}), c.incomeRegistry},
            {"a line's name typed, then an opening balance registered, each registry left by its menu",
             join({e.toRegistry, e.nextPage, e.lineTyped, e.isMenu, e.toRegistry, e.opening, e.bsMenu}), c.registry,
             c.incomeRegistry},
        };
    };
    // The roads that end the program, from the main menu; the last act ends it.
    struct Road {
        const char* what;
        Acts acts;
    };
    auto roadsOf = [](const EditionCase& e) {
        return std::vector<Road>{
            {"the main menu's close box", {{e.mainMenu}}},
            {"the main menu's end button", {{e.mainMenu, e.endButton}}},
            {"the settings screen's close box", {{e.mainMenu, e.settingsButton}, {e.settings}}},
            {"the journal's close box", {{e.mainMenu, e.journalButton}, {e.journal}}},
            {"an annual statement's close box",
             {{e.mainMenu, e.statementsButton}, {e.statementsMenu, "Command1"}, {e.annualIncome}}},
            {"the balance-sheet registry's close box",
             {{e.mainMenu, e.settingsButton}, {e.settings, e.registryButton}, {e.registry}}},
        };
    };

    int count = 0;
    for (const EditionCase* e : kEditions) {
        const EditionActs edition = actsOf(*e);
        for (const auto& state : statesOf(edition, *e))
            for (const auto& road : roadsOf(*e)) {
                SCOPED_TRACE(std::string(e->name) + ": " + state.what + "; " + road.what);
                const auto folder = dir_ / std::to_string(++count);
                std::filesystem::create_directories(folder);
                for (auto file : books::files::all) books::WriteTextFile(folder / file, "");
                ui::HeadlessDesktop screen;
                Program program(screen, books::DataFolder{folder});
                program.start();
                auto act = [&](const Act& a) {
                    auto& form = program.form(a.form);
                    ASSERT_TRUE(form.visible()) << a.form << " is not shown";
                    if (!a.control) return form.close();
                    switch (form.control(a.control).kind()) {
                        case ui::ControlKind::ListBox: ASSERT_TRUE(form.list(a.control).selectText(a.text)); break;
                        case ui::ControlKind::TextBox:
                            program.forms.runEvent([&] { form.textBox(a.control).type(a.text); });
                            break;
                        case ui::ControlKind::Option: form.option(a.control).click(); break;
                        default: form.button(a.control).click();
                    }
                };
                const Acts& ending = road.acts;
                for (const auto& a : join({edition.start, state.acts, Acts(ending.begin(), ending.end() - 1)})) act(a);
                ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
                const auto contents = [&] {
                    std::map<std::string, std::string> bytes;
                    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                        std::ifstream in(entry.path(), std::ios::binary);
                        bytes[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
                    }
                    return bytes;
                };
                const auto before = contents();
                const auto shown = program.forms.visibleForms();
                if (state.unsaved) {
                    screen.confirmAnswers = {false};
                    EXPECT_NO_THROW(act(ending.back())) << "no: the program goes on";
                    if (screen.ended) continue;
                    ASSERT_EQ(screen.messages.size(), 1u);
                    EXPECT_EQ(screen.messages[0].title, "確認");
                    EXPECT_EQ(screen.messages[0].text,
                              EndQuestion(SavedOn(state.unsaved) +
                                          (state.alsoUnsaved ? "、" + SavedOn(state.alsoUnsaved) : std::string())));
                    EXPECT_EQ(program.forms.visibleForms(), shown) << "no: the program stays where it was";
                    screen.confirmAnswers = {true};
                }
                EXPECT_THROW(act(ending.back()), ui::ProgramEnd);
                EXPECT_TRUE(screen.ended);
                EXPECT_EQ(screen.messages.size(), state.unsaved ? 2u : 0u) << "asked again over the input kept";
                EXPECT_EQ(contents(), before) << "ending without saving writes nothing";
            }
    }
}

// ---- file-open and the buttons that save before they leave ------------------------------------

// One registry screen: the road to it from its edition's main menu, a registration and the cell it
// writes, a line of its file, and its buttons.
struct RegistryScreen {
    const char* form;
    bool tax;
    std::vector<std::pair<const char*, const char*>> road;  // (form, button) from the main menu
    std::vector<std::pair<const char*, const char*>> registration;  // (control, text); no text: a click
    int row, col;                 // a cell the registration writes, below the file's line
    const char* registered;       // what it writes there
    std::string_view file;
    std::string line;             // the file's one line (UTF-8), as its save writes it
    const char *save, *fileOpen;
    const char *leave, *leftTo;   // the button that saves and then leaves, and the screen it shows
    const char* leaving;          // its question after a refused save
};

const RegistryScreen kRegistryScreens[] = {
    {"Form6", false, {{"Form13", "Command1"}, {"Form4", "Command2"}},
     {{"List2", "620"}, {"Text2", "5,000"}, {"Command3", nullptr}}, 23, 5, "5,000", books::files::balanceSheet,
     "100\t現　金\t1,000\t400\t支払手形\t", "Command5", "Command4", "Command1", "Form7",
     "保存していない入力があります。保存せずに次頁に進みますか？"},
    {"Form23", true, {{"Form19", "Command4"}, {"Form22", "Command2"}},
     {{"List4", "200"}, {"List3", "非課税"}, {"Command3", nullptr}}, 11, 2, "非課税", books::files::taxBalanceSheet,
     "100\t現金\t不課税\t1,000\t400\t支払手形\t不課税\t", "Command8", "Command7", "Command4", "Form24",
     "保存していない入力があります。保存せずに次頁に進みますか？"},
    {"Form7", false, {{"Form13", "Command1"}, {"Form4", "Command2"}, {"Form6", "Command1"}},
     {{"List1", " 940"}, {"Text1", "研修費"}, {"Command1", nullptr}}, 25, 1, "研修費", books::files::incomeStatement,
     "700\t売上（雑収入含む）\t", "Command4", "Command5", "Command6", "Form13",
     "保存していない入力があります。保存せずにメニューに戻りますか？"},
    {"Form24", true, {{"Form19", "Command4"}, {"Form22", "Command2"}, {"Form23", "Command4"}},
     {{"List2", "940"}, {"Text1", "研修費"}, {"List1", "課税"}, {"Command1", nullptr}}, 25, 1, "研修費",
     books::files::taxIncomeStatement, "700\t売上（雑収入含）\t課税\t", "Command5", "Command4", "Command2", "Form19",
     "保存していない入力があります。保存せずにメニューに戻りますか？"},
};

// The program on the folder, started in the screen's edition as a user starts it.
void StartEdition(Program& program, const RegistryScreen& screen) {
    program.start();
    program.form("Form1").option("Option2").click();
    program.form("Form1").button("Command1").click();
    program.form("Form18").button(screen.tax ? "Command2" : "Command1").click();
}

// The edition started, and the registry screen reached through its buttons from the main menu.
void OpenScreen(Program& program, const RegistryScreen& screen) {
    StartEdition(program, screen);
    for (const auto& [form, button] : screen.road) program.form(form).button(button).click();
}

void Register(Program& program, const RegistryScreen& screen) {
    auto& form = program.form(screen.form);
    for (const auto& step : screen.registration) {
        const auto& control = step.first;
        const auto& text = step.second;
        if (!text) form.button(control).click();
        else if (form.control(control).kind() == ui::ControlKind::ListBox) ASSERT_TRUE(form.list(control).selectText(text));
        else program.forms.runEvent([&] { form.textBox(control).type(text); });
    }
}

// The end of the program from the form's close box: whether it asked the end question first (and was
// told yes).
bool EndAsks(Program& program, ui::HeadlessDesktop& screen, const std::string& form) {
    screen.messages.clear();
    screen.confirmAnswers = {true};
    EXPECT_THROW(program.form(form).close(), ui::ProgramEnd);
    EXPECT_TRUE(screen.ended);
    for (const auto& message : screen.messages)
        if (message.text == accounts::EndQuestionOverUnsavedInput(program)) return true;
    EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
    return false;
}

// A registry's file-open button shows what the next start shows from the same file: the default
// chart with the file over it, so a registration in a row beyond the file's last line goes as surely
// as one in a row the file holds. Then the registry holds what its file holds, and the end does not
// ask. A file that is not there refuses the reload: the registry keeps its input, and the end asks.
TEST_F(Registry, FileOpenShowsWhatTheNextStartShows) {
    enum class File { Empty, OneLine, Saved, Missing };
    const std::pair<File, const char*> kinds[] = {{File::Empty, "an empty file (made by the settings screen)"},
                                                  {File::OneLine, "a file of one line"},
                                                  {File::Saved, "a file saved from the screen"},
                                                  {File::Missing, "no file"}};
    for (const auto& s : kRegistryScreens)
        for (const auto& [file, what] : kinds) {
            SCOPED_TRACE(std::string(s.form) + ", " + what);
            const auto folder = dir_ / s.form / std::to_string(static_cast<int>(file));
            std::filesystem::create_directories(folder);
            for (auto name : books::files::all) books::WriteTextFile(folder / name, "");
            if (file == File::OneLine || file == File::Saved) WriteCp932(folder / s.file, s.line + "\r\n");
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder{folder});
            StartEdition(run, s);
            ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            auto& grid = run.form(s.form).grid();
            if (file == File::Saved) run.form(s.form).button(s.save).click();
            if (file == File::Missing) std::filesystem::remove(folder / s.file);
            Register(run, s);
            ASSERT_EQ(grid.text(s.row, s.col), s.registered);

            run.form(s.form).button(s.fileOpen).click();

            if (file == File::Missing) {
                // The file the start took up was deleted behind the program: no empty registry.
                ASSERT_EQ(screen.messages.size(), 1u);
                EXPECT_NE(screen.messages[0].text.find("ほかで削除されています"), std::string::npos);
                EXPECT_EQ(grid.text(s.row, s.col), s.registered) << "the registry keeps its input";
                EXPECT_TRUE(EndAsks(run, screen, s.form));
                continue;
            }
            ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            ui::HeadlessDesktop nextScreen;
            Program next(nextScreen, books::DataFolder{folder});
            StartEdition(next, s);
            const auto& started = next.form(s.form).grid();
            for (int row = 0; row < grid.rows(); ++row) EXPECT_EQ(grid.rowText(row), started.rowText(row)) << row;
            EXPECT_FALSE(EndAsks(run, screen, s.form)) << "the registry holds what its file holds";
        }
}

// The file-open button over a file that holds what the registry took up from it or saved there (the
// same bytes, and nothing registered since) leaves the registry exactly as it is, the cells its file
// brought that the default chart does not hold included, however often it is pressed; a later save
// writes the same file again.
TEST_F(Registry, FileOpenOverAnUnchangedFileLeavesTheRegistryAsItIs) {
    for (const auto& s : kRegistryScreens) {
        const auto folder = dir_ / s.form;
        std::filesystem::create_directories(folder);
        const auto path = folder / s.file;
        WriteCp932(path, s.line + "\r\n");
        {
            // A first run registers and saves: the file holds the registration, which no default chart does.
            ui::HeadlessDesktop screen;
            Program first(screen, books::DataFolder{folder});
            StartEdition(first, s);
            Register(first, s);
            first.form(s.form).button(s.save).click();
            ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
        }
        const auto saved = Bytes(path);
        for (bool savedHere : {false, true}) {
            SCOPED_TRACE(std::string(s.form) + (savedHere ? ", over the file it saved" : ", over the file the start took up"));
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder{folder});
            OpenScreen(run, s);
            auto& form = run.form(s.form);
            ASSERT_TRUE(form.visible());
            if (savedHere) form.button(s.save).click();
            ASSERT_EQ(Bytes(path), saved);
            std::vector<std::string> rows;
            for (int row = 0; row < form.grid().rows(); ++row) rows.push_back(form.grid().rowText(row));
            ASSERT_EQ(form.grid().text(s.row, s.col), s.registered);

            for (int press = 1; press <= 2; ++press) {
                form.button(s.fileOpen).click();
                ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
                for (int row = 0; row < form.grid().rows(); ++row)
                    EXPECT_EQ(form.grid().rowText(row), rows[row]) << "press " << press << ", row " << row;
            }
            form.button(s.save).click();
            ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            EXPECT_EQ(Bytes(path), saved);
            EXPECT_FALSE(EndAsks(run, screen, s.form));
        }
    }
}

// A registry file deleted behind the program, after the registry was taken up from it and saved, is
// no empty registry: the file-open button keeps what the registry holds and names the button that
// writes it back (not a step that is then refused); the save writes it back and says so, and the next
// start shows it. (The end writes it back too: HeldBooks.)
TEST_F(Registry, ADeletedRegistryFileIsWrittenBackByItsSave) {
    for (const auto& s : kRegistryScreens) {
        SCOPED_TRACE(s.form);
        const auto folder = dir_ / s.form;
        std::filesystem::create_directories(folder);
        WriteCp932(folder / s.file, s.line + "\r\n");
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{folder});
        OpenScreen(run, s);
        ASSERT_TRUE(run.form(s.form).visible());
        Register(run, s);
        auto& form = run.form(s.form);
        form.button(s.save).click();
        screen.messages.clear();
        const auto path = folder / s.file;
        std::filesystem::remove(path);

        form.button(s.fileOpen).click();
        ASSERT_EQ(screen.messages.size(), 1u);
        const std::string refused = screen.messages[0].text;
        EXPECT_NE(refused.find("ほかで削除されています: " + path.string()), std::string::npos) << refused;
        EXPECT_NE(refused.find("「" + form.button(s.save).caption + "」でファイルに書き戻します"), std::string::npos)
            << refused;
        EXPECT_EQ(refused.find("処理を中断しました"), std::string::npos) << refused;
        EXPECT_EQ(form.grid().text(s.row, s.col), s.registered);
        EXPECT_FALSE(Bytes(path));

        screen.messages.clear();
        form.button(s.save).click();
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_NE(screen.messages[0].text.find("ほかで削除されていました: " + path.string()), std::string::npos)
            << screen.messages[0].text;
        EXPECT_NE(screen.messages[0].text.find("書き戻しました"), std::string::npos) << screen.messages[0].text;
        std::string rows;
        for (int r = 1; r < form.grid().rows(); ++r) rows += form.grid().rowText(r) + "\r\n";
        EXPECT_TRUE(Bytes(path) == Cp932(rows));
        EXPECT_FALSE(EndAsks(run, screen, s.form));

        ui::HeadlessDesktop nextScreen;
        Program next(nextScreen, books::DataFolder{folder});
        StartEdition(next, s);
        EXPECT_EQ(next.form(s.form).grid().text(s.row, s.col), s.registered);
    }
}

// Every screen can be left. A button that saves the registry and then leaves its screen (次頁 of the
// balance-sheet registries, メニュー of the income-statement registries) does not stay for ever on a
// save that is refused: over a file changed on disk into one the program cannot read (a memo column
// added, saved in UTF-8), which the file-open button refuses too, or made read-only. The refusal shows;
// over input its file does not hold, the button asks whether to leave without saving, in the words of
// the end question: no stays, yes leaves and the input stays in the registry, guarded by the end
// question. Without such input it leaves at once. Nothing is written.
TEST_F(Registry, AButtonThatSavesBeforeItLeavesLeavesOnARefusedSaveWhenTheUserSays) {
    enum class Change { MemoColumn, Utf8, ReadOnly };
    const std::pair<Change, const char*> changes[] = {{Change::MemoColumn, "a memo column added"},
                                                      {Change::Utf8, "saved in UTF-8"},
                                                      {Change::ReadOnly, "made read-only"}};
    for (const auto& s : kRegistryScreens)
        for (const auto& [changeOf, what] : changes)
            for (bool input : {true, false}) {
                const Change change = changeOf;  // a lambda below captures it
                SCOPED_TRACE(std::string(s.form) + ", " + what + (input ? ", over input" : ", nothing entered"));
                const auto folder = dir_ / s.form / std::to_string(static_cast<int>(change)) / std::to_string(input);
                std::filesystem::create_directories(folder);
                for (auto name : books::files::all) books::WriteTextFile(folder / name, "");
                WriteCp932(folder / s.file, s.line + "\r\n");
                ui::HeadlessDesktop screen;
                Program run(screen, books::DataFolder{folder});
                OpenScreen(run, s);
                auto& form = run.form(s.form);
                ASSERT_TRUE(form.visible());
                if (input) Register(run, s);
                const auto path = folder / s.file;
                if (change == Change::MemoColumn) WriteCp932(path, s.line + "\tメモ\r\n");
                if (change == Change::Utf8) WriteBytes(path, s.line + "\r\n");
                if (change == Change::ReadOnly) std::filesystem::permissions(path, std::filesystem::perms::owner_read);
                ASSERT_TRUE(screen.messages.empty()) << screen.messages[0].text;
                if (change != Change::ReadOnly) {
                    form.button(s.fileOpen).click();
                    ASSERT_EQ(screen.messages.size(), 1u) << "the file-open button refuses the file";
                }
                const auto bytes = Bytes(path);
                const std::string registered = form.grid().text(s.row, s.col);
                if (input) {
                    EXPECT_EQ(registered, s.registered);
                }

                auto leave = [&] {
                    screen.messages.clear();
                    form.button(s.leave).click();
                    ASSERT_GE(screen.messages.size(), 1u);
                    EXPECT_EQ(screen.messages[0].title, "トモリカ");
                    EXPECT_NE(screen.messages[0].text.find(change == Change::ReadOnly ? "読み取り専用" : "保存できません"),
                              std::string::npos)
                        << screen.messages[0].text;
                    ASSERT_EQ(screen.messages.size(), input ? 2u : 1u);
                    if (!input) return;
                    EXPECT_EQ(screen.messages[1].title, "確認");
                    EXPECT_EQ(screen.messages[1].text, s.leaving);
                };
                if (input) {
                    screen.confirmAnswers = {false};
                    leave();
                    EXPECT_TRUE(form.visible()) << "no: the screen stays";
                    EXPECT_FALSE(run.form(s.leftTo).visible());
                    screen.confirmAnswers = {true};
                }
                leave();
                EXPECT_FALSE(form.visible());
                EXPECT_TRUE(run.form(s.leftTo).visible());
                EXPECT_EQ(form.grid().text(s.row, s.col), registered) << "the input stays in the registry";
                EXPECT_EQ(Bytes(path), bytes);
                EXPECT_EQ(EndAsks(run, screen, s.leftTo), input);
                EXPECT_EQ(Bytes(path), bytes) << "nothing is written";
            }
}

// A registry file replaced behind the program by one saved in UTF-8, which the file-open button
// refuses, is a file the program has not read: the save writes nothing over it and says so in those
// words, not as a file changed since it was read.
TEST_F(Registry, ASaveAfterARefusedFileOpenNamesAFileTheProgramCouldNotRead) {
    for (const auto& s : kRegistryScreens) {
        SCOPED_TRACE(s.form);
        const auto folder = dir_ / s.form;
        std::filesystem::create_directories(folder);
        const auto path = folder / s.file;
        WriteCp932(path, s.line + "\r\n");
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{folder});
        OpenScreen(run, s);
        auto& form = run.form(s.form);
        ASSERT_TRUE(form.visible());
        WriteBytes(path, s.line + "\r\n");  // UTF-8
        form.button(s.fileOpen).click();
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_NE(screen.messages[0].text.find("ファイルを読み込めません: " + path.string()), std::string::npos)
            << screen.messages[0].text;

        screen.messages.clear();
        form.button(s.save).click();
        ASSERT_EQ(screen.messages.size(), 1u);
        const std::string refused = screen.messages[0].text;
        EXPECT_NE(refused.find("保存できません: " + path.string() + " は、このプログラムが読み込めていないファイルです。"),
                  std::string::npos)
            << refused;
        EXPECT_EQ(refused.find("書き換えられています"), std::string::npos) << refused;
        EXPECT_EQ(Bytes(path), s.line + "\r\n") << "nothing is written";
    }
}

// A registry whose file was deleted behind the program after the registry took it up or saved there
// holds what no file holds, with nothing registered since. When the write-back of the button that
// saves before it leaves fails (a full disk), the button shows the failure and asks whether to go on
// without saving: no stays on the screen. Once the disk lets it, the same button writes the registry
// back and leaves.
TEST_F(Registry, AButtonThatSavesBeforeItLeavesAsksWhenTheWriteBackOfADeletedFileFails) {
    for (const auto& s : kRegistryScreens)
        for (bool saved : {false, true}) {
            SCOPED_TRACE(std::string(s.form) + (saved ? ", saved there" : ", taken up"));
            const auto folder = dir_ / s.form / (saved ? "saved" : "taken");
            std::filesystem::create_directories(folder);
            const auto path = folder / s.file;
            WriteCp932(path, s.line + "\r\n");
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder{folder});
            OpenScreen(run, s);
            auto& form = run.form(s.form);
            ASSERT_TRUE(form.visible());
            if (saved) form.button(s.save).click();
            screen.messages.clear();
            std::filesystem::remove(path);

            books::detail::SetWriteFailureHook([](std::size_t) { return true; });
            screen.confirmAnswers = {false};
            form.button(s.leave).click();
            books::detail::SetWriteFailureHook({});
            ASSERT_EQ(screen.messages.size(), 2u) << screen.messages[0].text;
            EXPECT_EQ(screen.messages[0].title, "トモリカ");
            EXPECT_NE(screen.messages[0].text.find("ディスクに空きがありません"), std::string::npos)
                << screen.messages[0].text;
            EXPECT_EQ(screen.messages[1].title, "確認");
            EXPECT_EQ(screen.messages[1].text, s.leaving);
            EXPECT_TRUE(form.visible()) << "no: the screen stays";
            EXPECT_FALSE(run.form(s.leftTo).visible());
            EXPECT_FALSE(Bytes(path));

            screen.messages.clear();
            form.button(s.leave).click();
            ASSERT_EQ(screen.messages.size(), 1u);
            EXPECT_NE(screen.messages[0].text.find("書き戻しました"), std::string::npos) << screen.messages[0].text;
            std::string rows;
            for (int r = 1; r < form.grid().rows(); ++r) rows += form.grid().rowText(r) + "\r\n";
            EXPECT_TRUE(Bytes(path) == Cp932(rows));
            EXPECT_FALSE(form.visible());
            EXPECT_TRUE(run.form(s.leftTo).visible());
        }
}

// A balance-sheet save whose rewrite fails once it has written the totals row (the file made
// read-only, a full disk) takes the totals back: the registry keeps holding what its file holds, but
// for the registration not saved, which it keeps, and for which the end asks. Nothing is written.
// Once the file lets it, the same save writes the totals and the file.
TEST_F(Registry, ABalanceSheetSaveThatFailsTakesItsTotalsBack) {
    enum class Fault { ReadOnly, DiskFull, Replaced };
    const int kTotalsRow = 25;
    const std::pair<Fault, const char*> faults[] = {{Fault::ReadOnly, "made read-only"},
                                                    {Fault::DiskFull, "a full disk"},
                                                    {Fault::Replaced, "replaced: refused before the totals"}};
    for (const auto& s : kRegistryScreens)
        for (const auto& [faultOf, what] : faults) {
            if (std::string(s.form) != "Form6" && std::string(s.form) != "Form23") continue;
            const Fault fault = faultOf;
            SCOPED_TRACE(std::string(s.form) + ", " + what);
            const auto folder = dir_ / s.form / std::to_string(static_cast<int>(fault));
            std::filesystem::create_directories(folder);
            const auto path = folder / s.file;
            WriteCp932(path, s.line + "\r\n");
            ui::HeadlessDesktop screen;
            Program run(screen, books::DataFolder{folder});
            OpenScreen(run, s);
            auto& form = run.form(s.form);
            ASSERT_TRUE(form.visible());
            Register(run, s);
            const std::string totals = form.grid().rowText(kTotalsRow);
            // The totals the registration leaves do not balance; the warning shows none yet.
            auto& warning = form.label(std::string(s.form) == "Form6" ? "Label2" : "Label6");
            ASSERT_EQ(warning.caption, "");

            if (fault == Fault::ReadOnly) std::filesystem::permissions(path, std::filesystem::perms::owner_read);
            if (fault == Fault::DiskFull) books::detail::SetWriteFailureHook([](std::size_t) { return true; });
            if (fault == Fault::Replaced) WriteCp932(path, s.line + "\r\n" + s.line + "\r\n");
            const auto bytes = Bytes(path);
            screen.messages.clear();
            form.button(s.save).click();
            books::detail::SetWriteFailureHook({});
            ASSERT_EQ(screen.messages.size(), 1u);
            EXPECT_NE(screen.messages[0].text.find(fault == Fault::ReadOnly   ? "読み取り専用"
                                                   : fault == Fault::DiskFull ? "書き込めません"
                                                                              : "書き換えられています"),
                      std::string::npos)
                << screen.messages[0].text;
            EXPECT_EQ(form.grid().rowText(kTotalsRow), totals) << "the totals taken back";
            EXPECT_EQ(warning.caption, "") << "the warning follows the totals shown";
            EXPECT_EQ(form.grid().text(s.row, s.col), s.registered) << "the registration stays";
            EXPECT_EQ(Bytes(path), bytes);
            EXPECT_TRUE(accounts::RegistriesHoldUnsavedInput(run));
            if (fault == Fault::Replaced) continue;

            std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
            screen.messages.clear();
            form.button(s.save).click();
            EXPECT_TRUE(screen.messages.empty()) << screen.messages[0].text;
            EXPECT_NE(form.grid().rowText(kTotalsRow), totals);
            EXPECT_EQ(warning.caption, "貸借があいません");
            std::string rows;
            for (int r = 1; r < form.grid().rows(); ++r) rows += form.grid().rowText(r) + "\r\n";
            EXPECT_TRUE(Bytes(path) == Cp932(rows));
            EXPECT_FALSE(EndAsks(run, screen, s.form));
        }
}

// The balance-sheet save checks its file before it computes its totals: over a file changed on disk
// and an opening that is no number, the save is refused for the file (the road back named), not for
// the number, and nothing is written.
TEST_F(Registry, ABalanceSheetSaveChecksItsFileBeforeItsTotals) {
    for (const auto& s : kRegistryScreens) {
        if (std::string(s.form) != "Form6" && std::string(s.form) != "Form23") continue;
        SCOPED_TRACE(s.form);
        const auto folder = dir_ / s.form;
        std::filesystem::create_directories(folder);
        const auto path = folder / s.file;
        WriteCp932(path, s.line + "\r\n");
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{folder});
        OpenScreen(run, s);
        auto& form = run.form(s.form);
        ASSERT_TRUE(form.list("List2").selectText("620"));
        run.forms.runEvent([&] { form.textBox("Text2").type("abc"); });
        form.button(std::string(s.form) == "Form6" ? "Command3" : "Command2").click();
        WriteCp932(path, s.line + "\r\n" + s.line + "\r\n");
        const auto bytes = Bytes(path);
        screen.messages.clear();
        form.button(s.save).click();
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_NE(screen.messages[0].text.find("書き換えられています"), std::string::npos) << screen.messages[0].text;
        EXPECT_EQ(Bytes(path), bytes);
    }
}

// ---- the account chart ----------------------------------------------------------------------

using accounts::AccountName;

// A name cell per user-named code, as the registries give them (grid form, row, column).
struct NamedCell {
    int code;
    const char* noTaxForm;
    int noTaxRow, noTaxCol;
    const char* taxForm;  // nullptr: a fixed name in the tax edition
    int taxRow, taxCol;
};
const NamedCell kNamedCells[] = {
    {260, "Form6", 17, 1, nullptr, 0, 0},     {270, "Form6", 18, 1, "Form23", 18, 1},
    {320, "Form6", 23, 1, "Form23", 23, 1},   {460, "Form6", 7, 4, nullptr, 0, 0},
    {470, "Form6", 8, 4, "Form23", 8, 5},     {520, "Form6", 13, 4, "Form23", 13, 5},
    {540, "Form6", 15, 4, "Form23", 15, 5},   {600, "Form6", 21, 4, "Form23", 21, 5},
    {940, "Form7", 25, 1, "Form24", 25, 1},   {990, "Form7", 30, 1, "Form24", 30, 1},
    {1040, "Form7", 35, 1, "Form24", 35, 1},  {1050, "Form7", 36, 1, "Form24", 36, 1},
    {1090, "Form7", 40, 1, "Form24", 40, 1},  {1100, "Form7", 41, 1, "Form24", 41, 1},
};

TEST_F(Registry, ChartNamesOfBothEditions) {
    struct Case {
        int code;
        const char* noTax;
        const char* tax;
    };
    const Case fixed[] = {
        {100, "現金", "現金"},
        {200, "建物", "建物"},
        {210, "建物附属設備", "建物附属設備"},
        {250, "土地", "土地"},
        {260, nullptr, "仮払消費税"},
        {330, "事業主貸", "事業主貸"},
        {460, nullptr, "仮受消費税"},
        {530, "貸倒引当金", "貸倒引当金"},
        {620, "元入金", "元入金"},
        {700, "売上（雑収入含む）", "売上（雑収入含）"},
        {1000, "雑費", "雑費"},
        {1030, "貸倒引当金戻入", "貸倒引当金（繰戻）"},
        {1080, "貸倒引当金繰入", "貸倒引当金（繰入）"},
    };
    for (const auto& c : fixed) {
        SCOPED_TRACE(c.code);
        if (c.noTax) {
            EXPECT_EQ(AccountName(system, books::Edition::NoTax, c.code), c.noTax);
        }
        EXPECT_EQ(AccountName(system, books::Edition::Tax, c.code), c.tax);
    }

    // The user-named accounts read their registry cells at the moment of the lookup.
    for (const auto& n : kNamedCells) {
        SCOPED_TRACE(n.code);
        EXPECT_EQ(AccountName(system, books::Edition::NoTax, n.code), "");
        RegisterCells(n.noTaxForm, {{n.noTaxRow, n.noTaxCol, " 無税" + std::to_string(n.code)}});
        EXPECT_EQ(AccountName(system, books::Edition::NoTax, n.code), " 無税" + std::to_string(n.code));
        if (n.taxForm) {
            RegisterCells(n.taxForm, {{n.taxRow, n.taxCol, "税" + std::to_string(n.code)}});
            EXPECT_EQ(AccountName(system, books::Edition::Tax, n.code), "税" + std::to_string(n.code));
        }
    }
    RegisterCells("Form23", {{17, 1, "別名"}});  // the tax edition's 260 is fixed whatever the cell holds
    EXPECT_EQ(AccountName(system, books::Edition::Tax, 260), "仮払消費税");

    for (int code : {340, 630, 640, 730, 750, 1010, 1060, 1120, 1140, 0, -100, 105})
        EXPECT_EQ(AccountName(system, books::Edition::NoTax, code), std::nullopt) << code;
}

// The chart's fixed names are the registries' default captions but for the listed exceptions.
TEST_F(Registry, ChartNamesDifferFromRegistryCaptionsOnlyWhereListed) {
    const std::set<int> noTaxDiffer{100, 200, 210, 250};
    const std::set<int> taxDiffer{100, 200, 210, 250, 1030, 1080};
    int userNamed[2] = {0, 0};
    int previous = 0;
    for (const auto& account : accounts::kAccountChart) {
        EXPECT_GT(account.code, previous);
        previous = account.code;
        for (auto edition : {books::Edition::NoTax, books::Edition::Tax}) {
            const bool tax = edition == books::Edition::Tax;
            const int code = account.code;
            std::string caption;
            if (code >= 700) caption = grid(tax ? "Form24" : "Form7").text((code - 690) / 10, 1);
            else if (code >= 400) caption = grid(tax ? "Form23" : "Form6").text((code - 390) / 10, tax ? 5 : 4);
            else caption = grid(tax ? "Form23" : "Form6").text((code - 90) / 10, 1);
            if (accounts::IsUserNamed(edition, code)) {
                ++userNamed[tax];
                EXPECT_EQ(caption, "") << code;
                continue;
            }
            const bool differs = *AccountName(system, edition, code) != caption;
            EXPECT_EQ(differs, (tax ? taxDiffer : noTaxDiffer).count(code) == 1) << code << (tax ? " tax" : " no-tax");
        }
    }
    EXPECT_EQ(accounts::kAccountChart.size(), 82u);
    EXPECT_EQ(userNamed[0], 31);
    EXPECT_EQ(userNamed[1], 29);
}

TEST_F(Registry, TypedCodesAreMatchedAsNumbers) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"100", 100}, {"100.0", 100}, {"0100", 100}, {"1100", 1100}, {"99.5", std::nullopt},
        {"-100", std::nullopt}, {"0", std::nullopt}, {"105", std::nullopt}, {"340", std::nullopt},
        {"630", std::nullopt}, {"730", std::nullopt}, {"1120", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& [typed, code] : cases) EXPECT_EQ(accounts::ChartCodeOfTyped(typed), code) << typed;
}

TEST_F(Registry, ARegisteredNameCountsAtOnce) {
    // A name registered on the screen counts at once, saved or not.
    auto& f6 = system.form("Form6");
    f6.list("List1").selectText("290");
    f6.textBox("Text1").text = "敷金";
    f6.button("Command2").click();
    EXPECT_EQ(AccountName(system, books::Edition::NoTax, 290), "敷金");
    // TAB, CR and LF would split the registry file's row: the name keeps blanks in their place.
    f6.list("List1").selectText("290");
    f6.textBox("Text1").text = "敷\t金\r\n";
    f6.button("Command2").click();
    EXPECT_EQ(AccountName(system, books::Edition::NoTax, 290), "敷 金  ");
}

// Every registration's Ｏ　Ｋ with no code chosen in its code list registers nothing and says so: the
// notice names the registration by its caption and the code as its screen names it, and what the user
// typed, chose or was warned of stays as it was.
TEST_F(Registry, ARegistrationWithNoCodeChosenNamesTheListToChooseFrom) {
    struct Case {
        const char* form;
        const char* codeList;
        const char* box;    // the box typed into; none for the tax class
        const char* value;  // the class chosen where the registration takes one
        const char* button;
        const char* warning;  // the warning line the registration empties; none where it empties none
        const char* notice;
    };
    const Case cases[] = {
        {"Form6", "List1", "Text1", nullptr, "Command2", nullptr,
         "「勘定科目の登録」のコードＮＯが選ばれていません。一覧の番号をクリックして反転させてください"},
        {"Form6", "List2", "Text2", nullptr, "Command3", "Label2",
         "「開始残高の登録」のコードＮＯが選ばれていません。一覧の番号をクリックして反転させてください"},
        {"Form23", "List1", "Text1", nullptr, "Command1", nullptr,
         "「勘定科目登録」のコードＮＯが選ばれていません。一覧の番号をクリックして反転させてください"},
        {"Form23", "List2", "Text2", nullptr, "Command2", "Label6",
         "「開始残高登録」のコードＮＯが選ばれていません。一覧の番号をクリックして反転させてください"},
        {"Form23", "List4", nullptr, "List3", "Command3", nullptr,
         "「消費税の登録」のコードＮＯが選ばれていません。一覧の番号をクリックして反転させてください"},
        // No label stands beside this code list; the screen's instruction box names the code so.
        {"Form7", "List1", "Text1", nullptr, "Command1", nullptr,
         "「勘定科目入力」のコード番号が選ばれていません。一覧の番号をクリックして反転させてください"},
        {"Form24", "List2", "Text1", "List1", "Command1", nullptr,
         "「勘定科目入力」のコードＮＯが選ばれていません。一覧の番号をクリックして反転させてください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.button);
        auto& form = system.form(c.form);
        ASSERT_EQ(form.list(c.codeList).selected, -1);
        if (c.box) system.forms.runEvent([&] { form.textBox(c.box).type("500,000"); });
        if (c.value) {
            ASSERT_TRUE(form.list(c.value).selectText("非課税"));
        }
        if (c.warning) form.label(c.warning).caption = "貸借があいません";
        std::vector<std::string> rows;
        for (int row = 0; row < form.grid().rows(); ++row) rows.push_back(form.grid().rowText(row));
        desktop.messages.clear();

        form.button(c.button).click();
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, c.notice);
        EXPECT_EQ(desktop.messages[0].title, "トモリカ");
        if (c.box) {
            EXPECT_EQ(form.textBox(c.box).text, "500,000") << "the typed text stays";
        }
        if (c.value) {
            EXPECT_EQ(form.list(c.value).text(), "非課税");
        }
        if (c.warning) {
            EXPECT_EQ(form.label(c.warning).caption, "貸借があいません");
        }
        for (int row = 0; row < form.grid().rows(); ++row)
            EXPECT_EQ(form.grid().rowText(row), rows[static_cast<std::size_t>(row)]) << "row " << row;
        if (c.box) form.textBox(c.box).text.clear();
    }
}

TEST_F(Registry, RegisteredTaxClassesAreTheTaxRegistriesCells) {
    auto& f23 = system.form("Form23");
    f23.list("List4").selectText("200");
    f23.list("List3").selectText("非課税");
    f23.button("Command3").click();
    const std::pair<int, std::optional<std::string>> cases[] = {
        {100, "不課税"}, {200, "非課税"}, {260, "不課税"}, {270, ""}, {620, "不課税"},
        {720, "課税"}, {770, "非課税"}, {940, ""}, {630, std::nullopt}, {730, std::nullopt},
    };
    for (const auto& [code, cls] : cases) EXPECT_EQ(accounts::RegisteredTaxClass(system, code), cls) << code;
}

TEST(OpeningBalance, EmptyIsZeroAndOtherTextsConvertOrNameTheAccount) {
    const std::pair<const char*, std::int32_t> numbers[] = {
        {"", 0}, {"0", 0}, {"1,250,000", 1250000}, {"-3", -3}, {"2.5", 2}, {"3.5", 4}, {" 7 ", 7},
        {"2147483647", 2147483647},
    };
    for (const auto& [cell, value] : numbers) EXPECT_EQ(accounts::OpeningBalanceAmount(cell, "現金（100）"), value);
    const std::pair<const char*, const char*> failures[] = {
        {"abc", "開始残高が数字ではありません: 現金（100）"},
        {"１００", "開始残高が数字ではありません: 現金（100）"},
        {"2147483648", "開始残高が範囲を超えています: 現金（100）"},
    };
    for (const auto& [cell, message] : failures) {
        try {
            accounts::OpeningBalanceAmount(cell, "現金（100）");
            ADD_FAILURE() << cell;
        } catch (const Failure& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace
}  // namespace qurel::testing
