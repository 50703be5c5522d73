// The registry screens as their set-up leaves them: the grid's shape, headers and widths, the default
// chart of accounts of each edition, and the registration lists.
#include <set>
#include <utility>

#include "screens_fixture.h"

namespace qurel::testing {
namespace {

using Registry = ScreensTest;

// Columns of one balance-sheet side: code, name, class (-1: none), opening balance.
struct Side {
    int code, name, taxClass, opening;
};
struct BalanceSheetLayout {
    const char* form;
    Side asset, right;
};
const BalanceSheetLayout kNoTax{"Form6", {0, 1, -1, 2}, {3, 4, -1, 5}};
const BalanceSheetLayout kTax{"Form23", {0, 1, 2, 3}, {4, 5, 6, 7}};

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
