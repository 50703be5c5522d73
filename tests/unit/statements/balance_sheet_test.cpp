#include "books/engine/balance_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "accounts/account_chart.h"
#include "accounts/default_charts.h"
#include "base/failure.h"
#include "fixtures.h"
#include "books/engine/income_statement.h"

namespace qurel::statements {
namespace {

using books::chart::Side;
using testing::BalanceSheetGrid;
using testing::Entry;
using testing::Journal;

// The standard rate comes first, the reduced rate second.
const books::tax::TaxRates kRates{0.1, 0.08};

// Opening balances by (side, row); rows not listed open at 0.
books::OpeningBalance Openings(std::map<std::pair<Side, int>, std::int32_t> balances) {
    // The map is moved into the returned function, which therefore doesn't depend on the caller's
    // temporary.
    return [balances = std::move(balances)](int row, Side side) {
        auto it = balances.find({side, row});
        return it == balances.end() ? 0 : it->second;
    };
}

// One grid with its edition. The column numbers are looked up in the recipe, so the same test code
// reads either edition. After a failed compute the grid keeps whatever the steps had written, and
// several tests look at just that.
struct Sheet {
    books::Edition edition;
    CellTable grid;
    explicit Sheet(books::Edition e) : edition(e), grid(BalanceSheetGrid(e)) {}
    const books::BalanceSheetColumns& cols() const { return books::BalanceSheetRecipeOf(edition).columns; }
    const std::string& asset(int row) const { return grid.text(row, cols().balance[0]); }
    const std::string& right(int row) const { return grid.text(row, cols().balance[1]); }
    // Only the two balance columns are overwritten, totals row included, so a cell still showing
    // "old" was not reached by the computation.
    void fill(const std::string& text) {
        for (int row = 1; row <= 25; ++row)
            for (int col : cols().balance) grid.setText(row, col, text);
    }
    // The annual sheet of the entries, within the period (by default the whole year).
    void compute(const std::vector<Entry>& entries, const books::OpeningBalance& opening, std::string carry,
                 const books::tax::TaxRates* rates = nullptr, const books::Period& period = std::nullopt) {
        // The carry goes in as text, just as the income statement shows it. Rates may stay null
        // for the no-tax edition; the tax tests pass them.
        const auto journal = Journal(edition, entries);
        books::ComputeBalanceSheet(grid, books::BalanceSheetRecipeOf(edition), testing::IndexOf(journal, edition),
                                   opening, {}, carry, period, rates);
    }
};

// The order of the steps decides which cells are already written when one fails: 24 asset rows, 24
// right rows, then the two totals, 50 in all. Step i belongs to asset row i + 1 and step i + 24 to
// the same row on the right.
TEST(BalanceSheetTable, StepsPerEdition) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const auto& steps = books::BalanceSheetRecipeOf(edition).steps;
        ASSERT_EQ(steps.size(), 50u);
        for (std::size_t i = 0; i < 24; ++i) {
            EXPECT_EQ(steps[i].side, Side::Asset);
            EXPECT_EQ(steps[i].row, static_cast<int>(i) + 1);
            EXPECT_EQ(steps[i + 24].side, Side::Right);
            EXPECT_EQ(steps[i + 24].row, static_cast<int>(i) + 1);
        }
        // These are asset row 24, right row 22 and right row 24: the owner's two accounts, which
        // take no opening balance, and the carried profit.
        EXPECT_EQ(steps[23].rule, books::RowRule::AccountNoOpening);
        EXPECT_EQ(steps[24 + 21].rule, books::RowRule::AccountNoOpening);
        EXPECT_EQ(steps[47].rule, books::RowRule::ProfitCarry);
        // Both totals after every row, each written once.
        for (std::size_t i : {48u, 49u}) {
            EXPECT_EQ(steps[i].rule, books::RowRule::Total);
            EXPECT_EQ(steps[i].side, i == 48 ? Side::Asset : Side::Right);
        }
        EXPECT_FALSE(books::BalanceSheetRecipeOf(edition).totalsAfterEachRow);
    }
    const auto& noTax = books::BalanceSheetRecipeOf(books::Edition::NoTax).steps;
    EXPECT_FALSE(noTax[0].emptiedFirst);  // nothing empties the first asset cell
    const auto& tax = books::BalanceSheetRecipeOf(books::Edition::Tax).steps;
    EXPECT_TRUE(tax[0].emptiedFirst);
    // Index 16 is asset row 17 and index 24 + 6 is right row 7, the two suspense accounts. The
    // first is not emptied beforehand, so a failure there leaves its old figure standing.
    EXPECT_EQ(tax[16].rule, books::RowRule::InputTaxSuspense);
    EXPECT_FALSE(tax[16].emptiedFirst);
    EXPECT_EQ(tax[24 + 6].rule, books::RowRule::OutputTaxSuspense);
    EXPECT_TRUE(tax[24 + 6].emptiedFirst);
    // Asset row r has the code 90 + 10 * r, so these are the codes 200 to 240 and 270 to 320. Row
    // 16 (250) is missing because land stays a plain row, and row 17 is the suspense account
    // itself.
    for (int row : {11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23})
        EXPECT_EQ(tax[row - 1].rule, books::RowRule::TaxExclusive);
}

// The rows that a sheet forms by a rule of its own hold, in the tax edition's default chart, the
// accounts whose rule they take.
TEST(BalanceSheetTable, NamedRowsHoldTheirAccountsInTheDefaultChart) {
    struct Case {
        Side side;
        int row;
        std::string_view name;
        books::RowRule rule;
    };
    // If a named row moved in the chart but not in the recipe, or the other way round, its rule
    // would be applied to another account. This table ties position, name and rule together.
    const Case cases[] = {
        {Side::Asset, books::kInputTaxRow, "仮払消費税", books::RowRule::InputTaxSuspense},
        {Side::Asset, books::kOwnerDrawingsRow, "事業主貸", books::RowRule::AccountNoOpening},
        {Side::Right, books::kOutputTaxRow, "仮受消費税", books::RowRule::OutputTaxSuspense},
        {Side::Right, books::kOwnerContributionsRow, "事業主借", books::RowRule::AccountNoOpening},
        {Side::Right, books::kProfitCarryRow, "青色申告特別控除前の所得金額", books::RowRule::ProfitCarry},
    };
    const auto& steps = books::BalanceSheetRecipeOf(books::Edition::Tax).steps;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const auto& chartRow = accounts::kBalanceSheetChart[static_cast<std::size_t>(c.row - 1)];
        std::string_view name = c.side == Side::Asset ? chartRow.asset.name : chartRow.right.name;
        // The suspense accounts have fixed names that take the place of the chart's name for their
        // row and side.
        for (const auto& fixed : accounts::kSuspenseTaxAccounts)
            if (fixed.row == c.row && fixed.assetSide == (c.side == Side::Asset)) name = fixed.name;
        EXPECT_EQ(name, c.name);
        // The journal knows the account by the code the row carries (the carried income is no account).
        if (c.rule != books::RowRule::ProfitCarry) {
            // The lookup goes by code, so the name is confirmed a second time from the journal's
            // point of view. The ASSERT ends the test on a null account before the pointer is
            // used.
            const auto* account = accounts::FindChartAccount(accounts::BalanceSheetCode(c.row, c.side));
            ASSERT_NE(account, nullptr);
            EXPECT_EQ(account->taxName, c.name);
        }
        const auto step = std::find_if(steps.begin(), steps.end(), [&](const books::BalanceSheetStep& s) {
            return s.side == c.side && s.row == c.row;
        });
        ASSERT_NE(step, steps.end());
        EXPECT_EQ(step->rule, c.rule);
    }
}

TEST(BalanceSheet, AnEmptyJournalShowsTheOpeningBalances) {
    Sheet s(books::Edition::NoTax);
    // With no entries each balance equals its opening. The asset total is 150,000 + 7, the right
    // total 150,000, and the difference raises no failure.
    s.compute({}, Openings({{{Side::Asset, 1}, 150000}, {{Side::Asset, 23}, 7}, {{Side::Right, 23}, 150000}}), "0");
    EXPECT_EQ(s.asset(1), "150,000");
    EXPECT_EQ(s.asset(2), "0");
    EXPECT_EQ(s.asset(23), "7");
    EXPECT_EQ(s.asset(24), "0");
    EXPECT_EQ(s.right(22), "0");
    EXPECT_EQ(s.right(23), "150,000");
    EXPECT_EQ(s.right(24), "0");
    EXPECT_EQ(s.asset(25), "150,007");
    EXPECT_EQ(s.right(25), "150,000");  // the totals are not compared
}

TEST(BalanceSheet, TheTypicalRoad) {
    // Cash opens at 10,000; one sale of 5,000 in cash; line 43 of the income statement is 5,000.
    Sheet s(books::Edition::NoTax);
    // The sale credits 700, which has no row on the sheet. It reaches the right side only through
    // the carried "5,000", next to the opening of 10,000.
    s.compute({{"100", "700", "5,000"}}, Openings({{{Side::Asset, 1}, 10000}, {{Side::Right, 23}, 10000}}), "5,000");
    EXPECT_EQ(s.asset(1), "15,000");
    EXPECT_EQ(s.right(24), "5,000");
    EXPECT_EQ(s.asset(25), "15,000");
    EXPECT_EQ(s.right(25), "15,000");
}

TEST(BalanceSheet, RowsAndTheirSides) {
    Sheet s(books::Edition::NoTax);
    // Cash adds up to -3,000 + 2,000 - 8,000 - 1 = -9,001. The code "0100" matches no row, yet the
    // credit side of that entry still counts, so 420 shows 777 and the sheet need not balance. The
    // totals are -9,001 + 8,000 + 50 + 3,000 = 2,049 and 777 + 50 + 2,000 + 12 = 2,839.
    s.compute({{"330", "100", "3,000"},   // 事業主貸 rises, cash falls
               {"100", "100", "99,999"},  // both sides on cash: no change
               {"100", "610", "2,000"},   // 事業主借
               {"0100", "420", "777"},    // not the text 100
               {"150", "100", "8,000"},   // cash goes negative
               {"630", "100", "1"},       // right row 24 shows the carried text only
               {"260", "460", "50"}},     // user-named rows of the no-tax edition are plain rows
              Openings({}), "12");
    EXPECT_EQ(s.asset(1), "-9,001");
    EXPECT_EQ(s.asset(6), "8,000");
    EXPECT_EQ(s.asset(17), "50");
    EXPECT_EQ(s.asset(24), "3,000");
    EXPECT_EQ(s.right(3), "777");
    EXPECT_EQ(s.right(7), "50");
    EXPECT_EQ(s.right(22), "2,000");
    EXPECT_EQ(s.right(24), "12");
    EXPECT_EQ(s.asset(25), "2,049");
    EXPECT_EQ(s.right(25), "2,839");
}

TEST(BalanceSheet, AFailedOpeningLeavesItsRowEmpty) {
    Sheet s(books::Edition::NoTax);
    s.fill("old");
    const books::OpeningBalance opening = [](int row, Side side) -> std::int32_t {
        // Throwing from the opening stops the computation in the middle of the asset rows. Rows 1
        // to 4 are finished by then, while row 6, the right side and the totals have not been
        // touched.
        if (side == Side::Asset && row == 5) throw Failure("開始残高が数字ではありません: 受取手形（140）");
        return 0;
    };
    EXPECT_THROW(s.compute({}, opening, "0"), Failure);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(s.asset(row), "0");
    EXPECT_EQ(s.asset(5), "");
    EXPECT_EQ(s.asset(6), "old");
    EXPECT_EQ(s.right(1), "old");
    EXPECT_EQ(s.asset(25), "old");
}

// A row's cell is usually emptied before its own step begins, so a failing row shows blank. The
// cases cover the places where this differs by edition or by rule.
TEST(BalanceSheet, WhichCellAFailureEmpties) {
    struct Case {
        books::Edition edition;
        Side side;
        int row;
        std::string left;  // what the failing row's cell shows afterwards
    };
    const std::vector<Case> cases = {
        {books::Edition::NoTax, Side::Asset, 1, "old"},  // nothing empties the first asset cell
        {books::Edition::Tax, Side::Asset, 1, ""},       // the tax edition empties it after reading the rates
        {books::Edition::NoTax, Side::Right, 1, ""},     // emptied by asset row 24's step
        {books::Edition::Tax, Side::Asset, 17, "old"},   // 仮払消費税 keeps what it showed
        {books::Edition::Tax, Side::Right, 7, ""},       // 仮受消費税 was emptied by right row 6's step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.side == Side::Asset ? " asset" : " right"));
        Sheet s(c.edition);
        s.fill("old");
        const books::OpeningBalance opening = [&c](int row, Side side) -> std::int32_t {
            if (side == c.side && row == c.row) throw Failure("開始残高が数字ではありません");
            return 0;
        };
        // The rates are passed for both editions; the no-tax cases come out the same with them.
        EXPECT_THROW(s.compute({}, opening, "0", &kRates), Failure);
        const auto& cell = c.side == Side::Asset ? s.asset(c.row) : s.right(c.row);
        EXPECT_EQ(cell, c.left);
        // The right rows run after all the asset rows, so asset row 24 is already computed when a
        // right row fails.
        if (c.side == Side::Right) {
            EXPECT_EQ(s.asset(24), "0");
        }
        // The row after the failing one still shows its old text, so neither a figure nor an
        // emptying went past the failure.
        const auto& next = c.side == Side::Asset ? s.asset(c.row + 1) : s.right(c.row + 1);
        EXPECT_EQ(next, "old");
    }
}

// An empty carry means the income statement was not computed yet. Row 24 just shows the empty
// text, and the failure comes when the right total needs it as a number. The asset total is formed
// one step earlier and therefore stands at 5.
TEST(BalanceSheet, AnEmptyCarryStopsTheRightTotalOnly) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
        Sheet s(edition);
        s.fill("old");
        // The catch is there to check the wording, which tells the user to compute the income
        // statement first.
        try {
            s.compute({}, Openings({{{Side::Asset, 1}, 5}}), "", &kRates);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_NE(std::string(f.what()).find("損益計算書を先に計算してください"), std::string::npos) << f.what();
        }
        for (int row = 1; row <= 23; ++row) EXPECT_NE(s.right(row), "old");
        EXPECT_EQ(s.right(24), "");
        EXPECT_EQ(s.asset(25), "5");
        EXPECT_EQ(s.right(25), "old");
    }
}

// ---- the tax edition -------------------------------------------------------------------------

struct SuspenseCase {
    const char* what;
    std::vector<Entry> entries;
    std::string input, output;  // 仮払消費税, 仮受消費税
    books::tax::TaxRates rates = kRates;
};

// The account decides where the tax goes: expenses and assets lead to the input row, sales and
// other income to the output row. Debit or credit gives the sign, so a sales return shows -100 of
// output tax and a sold asset -50,000 of input tax. An amount posted straight to a suspense
// account counts whole, with no tax split off it again.
TEST(TaxBalanceSheet, SuspenseAccounts) {
    // Tax is rounded to the yen for each entry: 105 holds 9.5 and gives 10, so three purchases
    // make 30, where the sum of 315 would give 29. At the reduced rate 1,100 holds 81.48, hence
    // 81; with that rate set to 10 %, 1,080 holds 98.18, hence 98. Codes and classes match by
    // exact text, so "課税 " with its blank and "0720" bring no tax.
    const std::vector<SuspenseCase> cases = {
        {"an empty journal", {}, "0", "0"},
        {"a purchase", {{"720", "100", "1,100", "課税", "不課税"}}, "100", "0"},
        {"a sale", {{"150", "700", "1,100", "不課税", "課税"}}, "0", "100"},
        {"a reduced-rate sale", {{"150", "700", "1,080", "不課税", "軽課税"}}, "0", "80"},
        {"a sales return", {{"700", "100", "1,100", "課税", "不課税"}}, "0", "-100"},
        {"both sides taxed", {{"720", "700", "1,100", "課税", "課税"}}, "100", "100"},
        {"a negative purchase", {{"720", "100", "-1,100", "課税", "不課税"}}, "-100", "0"},
        {"rounded after every entry",
         {{"720", "100", "105", "課税"}, {"720", "100", "105", "課税"}, {"720", "100", "105", "課税"}}, "30", "0"},
        {"other income", {{"100", "1040", "1,100", "不課税", "課税"}}, "0", "100"},
        {"other income at the reduced rate", {{"100", "1040", "1,100", "不課税", "軽課税"}}, "0", "81"},
        {"an allowance reversal has no tax", {{"100", "1030", "1,100", "不課税", "課税"}}, "0", "0"},
        {"a reduced-rate expense", {{"810", "100", "1,080", "軽課税", "不課税"}}, "80", "0"},
        {"direct to 仮払消費税", {{"260", "100", "5,000", "不課税", "不課税"}}, "5,000", "0"},
        {"direct to 仮払消費税, taxed: counted once", {{"260", "100", "1,100", "課税", "不課税"}}, "1,100", "0"},
        {"direct to 仮受消費税", {{"100", "460", "3,000", "不課税", "不課税"}}, "0", "3,000"},
        {"direct to 仮受消費税, taxed: counted once", {{"100", "460", "3,300", "不課税", "課税"}}, "0", "3,300"},
        {"a class with a trailing blank", {{"720", "100", "1,100", "課税 "}}, "0", "0"},
        {"a taxed side on cash has no tax", {{"720", "100", "1,100", "不課税", "課税"}}, "0", "0"},
        {"an asset bought", {{"200", "100", "1,100,000", "課税"}}, "100,000", "0"},
        {"an asset sold", {{"100", "210", "550,000", "不課税", "課税"}}, "-50,000", "0"},
        {"not the text of a code", {{"0720", "100", "1,100", "課税"}}, "0", "0"},
        {"the reduced rate at 10", {{"150", "700", "1,080", "不課税", "軽課税"}}, "0", "98", {0.1, 0.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet s(books::Edition::Tax);
        // The carry has to be "0" and not empty, or the right total would fail.
        s.compute(c.entries, Openings({}), "0", &c.rates);
        EXPECT_EQ(s.asset(17), c.input);
        EXPECT_EQ(s.right(7), c.output);
    }
}

TEST(TaxBalanceSheet, SuspenseOpeningBalances) {
    Sheet s(books::Edition::Tax);
    // Openings of the suspense rows are taken as they are, without any tax computed on them.
    s.compute({}, Openings({{{Side::Asset, 17}, 12345}, {{Side::Right, 7}, 678}}), "0", &kRates);
    EXPECT_EQ(s.asset(17), "12,345");
    EXPECT_EQ(s.right(7), "678");
}

TEST(TaxBalanceSheet, AssetsShownNetOfTax) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        int row;
        std::string balance;
    };
    // The asset row takes the amount less its tax, rounded for each entry: 105 less 10 is 95,
    // twice 190. Cash falls by the full 1,100,000 even with a taxed class on its side, and land
    // keeps the gross amount as well.
    const std::vector<Case> cases = {
        {"bought at the standard rate", {{"200", "100", "1,100,000", "課税"}}, 11, "1,000,000"},
        {"bought at the reduced rate", {{"200", "100", "1,080,000", "軽課税"}}, 11, "1,000,000"},
        {"bought untaxed", {{"240", "100", "1,100,000", "非課税"}}, 15, "1,100,000"},
        {"two small purchases", {{"270", "100", "105", "課税"}, {"270", "100", "105", "課税"}}, 18, "190"},
        {"sold at the standard rate", {{"100", "320", "1,100", "不課税", "課税"}}, 23, "-1,000"},
        {"cash pays gross", {{"200", "100", "1,100,000", "課税", "課税"}}, 1, "-1,100,000"},
        {"land is a plain row", {{"250", "100", "1,100,000", "課税"}}, 16, "1,100,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet s(books::Edition::Tax);
        s.compute(c.entries, Openings({}), "0", &kRates);
        EXPECT_EQ(s.asset(c.row), c.balance);
    }
}

// The whole point of the one tax rule: any balanced journal gives a balanced sheet.
TEST(TaxBalanceSheet, AnyBalancedJournalBalances) {
    // Every account of the chart can turn up on either side, even the same one on both, so a new
    // account is covered without a change here.
    std::vector<std::string> codes;
    for (const auto& account : accounts::kAccountChart) codes.push_back(std::to_string(account.code));
    const std::vector<std::string> classes = {"課税", "軽課税", "非課税", "免税", "不課税", ""};
    // The fixed seed repeats the same entries on each run, so a failing trial can be found again
    // by its number.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pickCode(0, codes.size() - 1), pickClass(0, classes.size() - 1);
    // Negative amounts are included. A trial of 300 entries stays within 300 * 2,000,000 =
    // 600,000,000, which fits a 32-bit integer.
    std::uniform_int_distribution<int> amount(-20000, 2000000);
    // The sets include a reduced rate of 0, a standard rate of 100 % and a reduced rate above the
    // standard one. With 60 trials each set is used 12 times.
    const std::vector<books::tax::TaxRates> rateSets = {
        {0.1, 0.08}, {0.2, 0.0}, {1.0, 0.25}, {0.08, 0.1}, {0.085, 0.03}};
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const auto& rates = rateSets[static_cast<std::size_t>(trial) % rateSets.size()];
        std::vector<Entry> entries;
        // Inside braces the draws run from left to right, so the entries don't depend on the
        // compiler's order of evaluation as arguments of a plain call would.
        for (int i = 0; i < 300; ++i)
            entries.push_back({codes[pickCode(random)], codes[pickCode(random)], books::AmountText(amount(random)),
                               classes[pickClass(random)], classes[pickClass(random)]});
        for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax}) {
            const auto journal = Journal(edition, entries);
            const auto index = testing::IndexOf(journal, edition);
            // The no-tax edition gets no rates, and its amounts stay gross.
            const books::tax::TaxRates* r = edition == books::Edition::Tax ? &rates : nullptr;
            auto statement = testing::StatementGrid(edition);
            books::ComputeIncomeStatement(index, books::StatementTargetOf(statement, edition), std::nullopt, r);
            // The sheet carries the income before the deduction, because the deduction is no
            // journal entry and would leave the two sides apart. Index, period and rates must be
            // the same for both computations. A taxed expense of 1,100 paid in cash then takes
            // 1,100 from cash, adds 100 of input tax and lowers the carry by 1,000, so both sides
            // fall by 1,000.
            const auto carry = statement.text(books::kIncomeBeforeDeductionLine, books::StatementAmountColumn(edition));
            Sheet s(edition);
            // The openings are 500 on each side, so they don't disturb the balance.
            books::ComputeBalanceSheet(s.grid, books::BalanceSheetRecipeOf(edition), index,
                                       Openings({{{Side::Asset, 1}, 500}, {{Side::Right, 23}, 500}}), {}, carry,
                                       std::nullopt, r);
            ASSERT_EQ(s.asset(25), s.right(25)) << (edition == books::Edition::Tax ? "tax" : "no-tax");
        }
    }
}

TEST(TaxBalanceSheet, ABoundLimitsTheSuspenseAccountsToo) {
    // The last field is the entry's date. The entries bring 100, 200 and 7 to the input tax row,
    // the last one posted to it directly.
    const std::vector<Entry> entries = {{"720", "100", "1,100", "課税", "不課税", "131"},
                                        {"720", "100", "2,200", "課税", "不課税", "201"},
                                        {"260", "100", "7", "不課税", "不課税", "228"}};
    struct Case {
        books::Period period;
        std::int32_t opening;  // of 仮払消費税
        std::string input;
    };
    // The bound 132 takes in the entry of 131 alone, 229 takes in all three for 307, and no bound
    // means the whole year, where the opening of 1 makes 308.
    const Case cases[] = {{books::DateBound{132}, 0, "100"}, {books::DateBound{229}, 0, "307"}, {std::nullopt, 1, "308"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Sheet s(books::Edition::Tax);
        s.compute(entries, Openings({{{Side::Asset, books::kInputTaxRow}, c.opening}}), "0", &kRates, c.period);
        EXPECT_EQ(s.asset(books::kInputTaxRow), c.input);
    }
}

}  // namespace
}  // namespace qurel::statements
