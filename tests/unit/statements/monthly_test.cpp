// The monthly statements: the month table against the screens it names, the monthly recipe of the
// income statement (line 2's debit pass) and the month-end kind of the balance sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"
#include "books/numbers.h"
#include "fixtures.h"
#include "books/engine/balance_sheet.h"
#include "books/engine/income_statement.h"
#include "statements/monthly/forms.h"
#include "statements/monthly/months.h"
#include "statements/report_layouts.h"
#include "system_fixture.h"

namespace qurel::statements {
namespace {

using books::chart::Side;
using testing::BalanceSheetGrid;
using testing::Entry;
using testing::FailureOf;
using testing::Journal;
using testing::StatementGrid;

// ---- the month table --------------------------------------------------------------------------

using MonthTableOnScreens = testing::SystemTest;

TEST_F(MonthTableOnScreens, EveryNoTaxMonthNamesTheControlsOfItsScreens) {
    int month = 0;
    auto& income = system.form("Form5");
    auto& sheet = system.form("Form12");
    for (const auto& row : MonthlyMonths(books::Edition::NoTax)) {
        SCOPED_TRACE(row.month);
        EXPECT_EQ(row.month, ++month);
        EXPECT_EQ(row.bound, books::MonthEndBound(row.month));  // February's bound is 230
        EXPECT_EQ(income.button(MonthlyIncomeStatementButton(row.month)).caption, std::to_string(row.month) + "月");
        EXPECT_TRUE(income.button(MonthlyIncomeStatementButton(row.month)).onClick);
        EXPECT_EQ(row.carrier, (ScreenLabel{"Form12", "Label" + std::to_string(row.month + 1)}));
        EXPECT_FALSE(sheet.label(row.carrier.label).visible());
        // The note stands on Form5, the prompt and the carriers on Form12: Form5.Label4 is the note,
        // Form12.Label4 March's carrier.
        EXPECT_EQ(row.noteLabel, (ScreenLabel{"Form5", "Label4"}));
        EXPECT_EQ(row.promptLabel, (ScreenLabel{"Form12", "Label14"}));
        EXPECT_TRUE(sheet.button(MonthEndBalanceSheetButton(row.month)).onClick);
        // The prompt names the balance sheet's button in full-width digits; January's button alone has
        // a half-width one.
        const std::string full = FullWidthNumber(row.month);
        EXPECT_EQ(row.prompt, full + "月をクリックしてください");
        EXPECT_EQ(sheet.button(MonthEndBalanceSheetButton(row.month)).caption, row.month == 1 ? "1月" : full + "月");
    }
    EXPECT_EQ(month, 12);
    EXPECT_EQ(NextPageNoteLabel(books::Edition::NoTax), "Label4");  // Form5's, not March's carrier on Form12
    EXPECT_TRUE(income.button("Command15").onClick);
    EXPECT_TRUE(sheet.button("Command14").onClick);
}

// The tax edition's month labels: the note on Form32, prompt and carriers on Form33, where May's
// carrier is the only element of a label array.
TEST(MonthTable, TheTaxMonthsNameTheirLabelsByScreen) {
    for (const auto& row : MonthlyMonths(books::Edition::Tax)) {
        SCOPED_TRACE(row.month);
        EXPECT_EQ(row.noteLabel, (ScreenLabel{"Form32", "Label3"}));
        EXPECT_EQ(row.promptLabel, (ScreenLabel{"Form33", "Label14"}));
        const std::string carrier = row.month == 5 ? "Label6(0)" : "Label" + std::to_string(row.month + 1);
        EXPECT_EQ(row.carrier, (ScreenLabel{"Form33", carrier}));
    }
}

// The notes are irregular: half-width digits in February and March, no "へ" in January and February.
TEST(MonthTable, TheNotesAsTheScreensWriteThem) {
    const std::vector<std::string> notes = {
        "１月の貸借対照表は次葉",   "2月の貸借対照表は次葉",    "3月の貸借対照表は次葉へ",
        "４月の貸借対照表は次葉へ", "５月の貸借対照表は次葉へ", "６月の貸借対照表は次葉へ",
        "７月の貸借対照表は次葉へ", "８月の貸借対照表は次葉へ", "９月の貸借対照表は次葉へ",
        "１０月の貸借対照表は次葉へ", "１１月の貸借対照表は次葉へ", "１２月の貸借対照表は次葉へ"};
    const auto months = MonthlyMonths(books::Edition::NoTax);
    ASSERT_EQ(months.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(months[i].note, notes[i]) << i + 1;
}

// ---- the monthly recipe of the income statement -------------------------------------------------

// The monthly statement stands on the common table: lines 6, 7, 37 and 42 from the sums and values
// held in the click, lines 4, 32, 33 and 43 from the cells read back, line 32 rewritten after each
// addition.
TEST(MonthlyRecipe, WhereTheDerivedLinesTakeTheirOperands) {
    for (int line : {4, 32, 33, 43}) {
        for (const auto& term : books::StatementLineOf(line).terms) EXPECT_EQ(term.of, books::Term::Of::Cell) << line;
    }
    for (int line : {6, 7, 37, 42}) {
        for (const auto& term : books::StatementLineOf(line).terms) EXPECT_NE(term.of, books::Term::Of::Cell) << line;
    }
    const auto& recipe = MonthlyStatementRecipe(books::Edition::NoTax);
    for (int line = 1; line <= books::kLastComputedLine; ++line) {
        const auto& entry = recipe.line(line);
        EXPECT_EQ(entry.writes == books::CellWrites::AfterEachTerm, line == 32) << line;
        // Only line 2's debit pass reads its dates otherwise than the month's bound does.
        EXPECT_EQ(entry.debitDates, line == 2 ? std::optional(books::DateTest::Real) : std::nullopt) << line;
        EXPECT_EQ(entry.creditDates, std::nullopt) << line;
    }
}

struct MonthlyStatement {
    explicit MonthlyStatement(books::Edition e = books::Edition::NoTax) : edition(e), grid(StatementGrid(e)) {}
    void compute(const std::vector<Entry>& entries, int bound) {
        const auto journal = Journal(edition, entries);
        const books::tax::TaxRates rates{0.1, 0.08};
        books::ComputeIncomeStatement(testing::IndexOf(journal, edition), books::StatementTargetOf(grid, edition),
                                      books::DateBound{bound}, edition == books::Edition::Tax ? &rates : nullptr, 1,
                                      books::kLastComputedLine, MonthlyStatementRecipe(edition));
    }

    const std::string& line(int n) const { return grid.text(n, books::StatementAmountColumn(edition)); }

    books::Edition edition;
    CellTable grid;
};

// Only the debit pass of line 2 reads the date as a double: beyond 16 bits it compares by value,
// below -32,768 included; every other pass fails on such a date in a row of its code.
TEST(MonthlyRecipe, Line2sDebitPassComparesTheDateAsADouble) {
    MonthlyStatement s;
    s.compute({{"710", "100", "100", "", "", "40000"}, {"710", "100", "7", "", "", "-40000"},
               {"710", "100", "20", "", "", "131"}, {"710", "100", "300", "", "", "132"},
               {"720", "100", "5", "", "", "131.6"}},  // rounds to 132 in the whole-number test
              132);
    EXPECT_EQ(s.line(2), "27");
    EXPECT_EQ(s.line(3), "0");
    EXPECT_EQ(s.line(4), "27");

    MonthlyStatement fails;
    for (int line = 1; line <= 43; ++line) fails.grid.setText(line, 2, "old");
    EXPECT_THROW(fails.compute({{"100", "700", "1,000"}, {"100", "710", "5", "", "", "40000"}}, 132), Failure);
    EXPECT_EQ(fails.line(1), "1,000");
    EXPECT_EQ(fails.line(2), "old");  // the credit pass of line 2 reads the whole-number date
}

// Which of two faulty entries a line names, in both editions: sales, opening stock, purchases and the
// reversal lines read their credits first, the other lines their debits. Voucher 1 is the faulty
// debit, voucher 2 the faulty credit.
TEST(MonthlyRecipe, TheOrderOfALinesPasses) {
    struct Case {
        const char* code;
        const char* named;
    };
    const Case cases[] = {{"700", "仕訳NO 2"},  {"710", "仕訳NO 2"},  {"720", "仕訳NO 2"}, {"740", "仕訳NO 1"},
                          {"770", "仕訳NO 1"},  {"1030", "仕訳NO 2"}, {"1040", "仕訳NO 2"}, {"1050", "仕訳NO 2"},
                          {"1070", "仕訳NO 1"}};
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax})
        for (const auto& c : cases) {
            MonthlyStatement s(edition);
            const auto failure = FailureOf([&] { s.compute({{c.code, "100", "x"}, {"100", c.code, "y"}}, 132); });
            EXPECT_NE(failure.find(std::string(c.named) + " "), std::string::npos)
                << (edition == books::Edition::Tax ? "tax " : "no-tax ") << c.code << ": " << failure;
        }
}

// ---- the month-end balance sheet -------------------------------------------------------------

struct MonthEndSheet {
    CellTable grid = BalanceSheetGrid(books::Edition::NoTax);
    void fill(const std::string& text) {
        for (int row = 1; row <= 25; ++row)
            for (int col : {2, 5}) grid.setText(row, col, text);
    }
    // The openings in whole yen; the annual sheet and the suspense rows take them within 32 bits.
    void compute(const std::vector<Entry>& entries, const books::WideOpening& wide, const std::string& carry,
                 books::BalanceSheetKind kind = books::BalanceSheetKind::MonthEnd) {
        const auto journal = Journal(books::Edition::NoTax, entries);
        const books::OpeningBalance bounded = [&wide](int row, Side side) {
            return books::CheckedInt32(wide(row, side));
        };
        books::ComputeBalanceSheet(grid, books::BalanceSheetRecipeOf(books::Edition::NoTax, kind),
                                   testing::IndexOf(journal, books::Edition::NoTax), bounded, wide, carry,
                                   books::DateBound{132}, nullptr);
    }
    const std::string& asset(int row) const { return grid.text(row, 2); }
    const std::string& right(int row) const { return grid.text(row, 5); }
};

// An account row adds its movements to its opening as the annual sheet does; the balance is formed in
// 64 bits, so an opening beyond 32 bits that the movements bring back into range still gives its
// balance. (The openings come in whole yen: the registry's text is rounded once, before any sheet.)
TEST(MonthEndBalanceSheet, OpeningRowsBoundOnlyTheirBalance) {
    const books::WideOpening opening = [](int row, Side side) -> std::int64_t {
        if (side == Side::Right) return row == 1 ? 2 : 0;
        return row == 1 ? 1000 : row == 2 ? 1002 : row == 3 ? 1000 : 0;
    };
    const std::vector<Entry> entries = {{"120", "400", "1"}, {"140", "400", "1", "", "", "201"}};
    MonthEndSheet monthEnd, annual;
    monthEnd.compute(entries, opening, "0");
    annual.compute(entries, opening, "0", books::BalanceSheetKind::Annual);
    EXPECT_EQ(monthEnd.asset(1), "1,000");
    EXPECT_EQ(monthEnd.asset(2), "1,002");
    EXPECT_EQ(monthEnd.asset(3), "1,001");  // 1000 + 1
    EXPECT_EQ(monthEnd.asset(5), "0");      // dated after the bound
    EXPECT_EQ(monthEnd.right(1), "3");      // 2 + 1
    EXPECT_EQ(monthEnd.asset(25), "3,003");
    EXPECT_EQ(monthEnd.right(25), "3");
    for (int row : {1, 2, 3, 25}) EXPECT_EQ(monthEnd.asset(row), annual.asset(row)) << row;
    EXPECT_EQ(monthEnd.right(1), annual.right(1));

    MonthEndSheet beyond;
    beyond.compute({{"400", "100", "1,000,000,000"}},
                   [](int row, Side side) -> std::int64_t { return side == Side::Asset && row == 1 ? 2'500'000'000 : 0; },
                   "0");
    EXPECT_EQ(beyond.asset(1), "1,500,000,000");
    EXPECT_EQ(beyond.right(1), "-1,000,000,000");
}

// The asset side and its total come first; each total shows its running sum after every addition.
TEST(MonthEndBalanceSheet, TheAssetTotalIsWrittenBeforeTheRightSide) {
    const auto& steps = books::BalanceSheetRecipeOf(books::Edition::NoTax, books::BalanceSheetKind::MonthEnd).steps;
    ASSERT_EQ(steps.size(), 50u);
    EXPECT_EQ(steps[24].rule, books::RowRule::Total);
    EXPECT_EQ(steps[24].side, Side::Asset);
    EXPECT_TRUE(steps[0].emptiedFirst);  // asset row 1 too, unlike the annual sheet
    MonthEndSheet s;
    s.fill("old");
    EXPECT_THROW(s.compute({{"100", "400", "5,000"}, {"410", "420", "x"}}, [](int, Side) { return std::int64_t{0}; }, "0"),
                 Failure);
    EXPECT_EQ(s.asset(1), "5,000");
    EXPECT_EQ(s.asset(25), "5,000");
    EXPECT_EQ(s.right(1), "5,000");
    EXPECT_EQ(s.right(2), "");
    EXPECT_EQ(s.right(3), "old");
    EXPECT_EQ(s.right(25), "old");

    MonthEndSheet overflow;
    const books::WideOpening big = [](int row, Side side) -> std::int64_t {
        return side == Side::Asset && (row == 1 || row == 3) ? 2'000'000'000 : 0;
    };
    EXPECT_THROW(overflow.compute({}, big, "0"), Failure);
    EXPECT_EQ(overflow.asset(25), "2,000,000,000");  // the sum of rows 1 and 2; row 3 overflows
}

TEST(MonthEndBalanceSheet, OwnerRowsTakeNoOpening) {
    MonthEndSheet s;
    s.compute({{"330", "100", "500"}, {"100", "610", "70"}}, [](int, Side) { return std::int64_t{9}; }, "0");
    EXPECT_EQ(s.asset(24), "500");
    EXPECT_EQ(s.right(22), "70");
    EXPECT_EQ(s.asset(1), "-421");
}

}  // namespace
}  // namespace qurel::statements
