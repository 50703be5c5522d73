// The column mode of the statement engine on the month-by-month statement's own quarters, and the
// recipes' overrides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"
#include "fixtures.h"
#include "statements/by_month/quarters.h"
#include "books/engine/income_statement.h"

namespace qurel::statements {
namespace {

using testing::IndexOf;
using testing::Journal;

// A month-by-month screen: code, caption, six month columns 2 to 7, codes 700 to 1140.
CellTable HalfYearGrid() {
    CellTable grid(books::kStatementLineCount + 1, 8);
    for (int line = 1; line <= books::kStatementLineCount; ++line)
        grid.setText(line, 0, std::to_string(books::chart::StatementCodeOfLine(line)));
    return grid;
}

std::vector<std::string> Cells(const CellTable& grid, int line, int first, int last) {
    std::vector<std::string> out;
    for (int col = first; col <= last; ++col) out.push_back(grid.text(line, col));
    return out;
}

// The month-by-month statement's own recipe and month columns of a no-tax quarter, as its buttons
// take them from the quarter table.
const Quarter& NoTaxQuarter(int number) { return QuarterOf(books::Edition::NoTax, number); }
const books::StatementRecipe& RecipeOf(int quarter) { return QuarterRecipe(NoTaxQuarter(quarter)); }
std::vector<books::MonthColumn> ColumnsOf(int quarter, CellTable& screen, const CellTable* firstHalf = nullptr) {
    return QuarterColumns(NoTaxQuarter(quarter), {screen, firstHalf});
}
// A quarter's first month alone.
std::vector<books::MonthColumn> FirstMonthOf(int quarter, CellTable& screen, const CellTable* firstHalf = nullptr) {
    return {ColumnsOf(quarter, screen, firstHalf).front()};
}

// Worked by hand: sales 1,000 in January, 2,000 less a 300 return (dated 229) in February, 4,000 in
// March; purchases 500 in January and 700 in March; 50 of 通信費 dated 230 (March: February's bound is
// 230); closing inventory 100 in March; 9,999 of sales in April.
CellTable QuarterJournal() {
    return Journal(books::Edition::NoTax, {{"100", "700", "1,000", {}, {}, "110"},
                                           {"100", "700", "2,000", {}, {}, "215"},
                                           {"700", "100", "300", {}, {}, "229"},
                                           {"100", "700", "4,000", {}, {}, "301"},
                                           {"720", "100", "500", {}, {}, "120"},
                                           {"720", "100", "700", {}, {}, "331"},
                                           {"810", "100", "50", {}, {}, "230"},
                                           {"100", "740", "100", {}, {}, "331"},
                                           {"100", "700", "9,999", {}, {}, "401"}});
}

TEST(StatementColumns, AThreeMonthQuarterAgainstHandWorkedSums) {
    const auto journal = QuarterJournal();
    const auto index = IndexOf(journal, books::Edition::NoTax);
    auto grid = HalfYearGrid();
    const auto amounts = books::ComputeStatement(RecipeOf(1), index, nullptr, grid, ColumnsOf(1, grid), 1, 43);
    EXPECT_EQ(Cells(grid, 1, 2, 4), (std::vector<std::string>{"1,000", "1,700", "4,000"}));
    EXPECT_EQ(Cells(grid, 3, 2, 4), (std::vector<std::string>{"500", "0", "700"}));
    EXPECT_EQ(Cells(grid, 4, 2, 4), (std::vector<std::string>{"500", "0", "700"}));
    EXPECT_EQ(Cells(grid, 5, 2, 4), (std::vector<std::string>{"0", "0", "100"}));
    EXPECT_EQ(Cells(grid, 6, 2, 4), (std::vector<std::string>{"500", "0", "600"}));
    EXPECT_EQ(Cells(grid, 7, 2, 4), (std::vector<std::string>{"500", "1,700", "3,400"}));
    EXPECT_EQ(Cells(grid, 12, 2, 4), (std::vector<std::string>{"0", "0", "50"}));
    EXPECT_EQ(Cells(grid, 32, 2, 4), (std::vector<std::string>{"0", "0", "50"}));
    EXPECT_EQ(Cells(grid, 43, 2, 4), (std::vector<std::string>{"500", "1,700", "3,350"}));
    EXPECT_EQ(Cells(grid, 1, 5, 7), (std::vector<std::string>{"", "", ""}));  // April to June untouched
    // The months add up to the year to date: the monthly statement to March's bound.
    auto monthly = testing::StatementGrid(books::Edition::NoTax);
    books::ComputeIncomeStatement(index, books::StatementTargetOf(monthly, books::Edition::NoTax), books::DateBound{332},
                                  nullptr);
    EXPECT_EQ(monthly.text(43, 2), "5,550");
    // Each bound is taken once per line: March reuses February's sums to 230.
    EXPECT_EQ(amounts.sums(1, books::DateBound{230}).creditTotal(), 3000);
    EXPECT_EQ(amounts.value(7, 2), 3400);
}

TEST(StatementColumns, AFirstMonthSubtractsCellsAsTheyStand) {
    const auto journal = QuarterJournal();
    const auto index = IndexOf(journal, books::Edition::NoTax);
    auto first = HalfYearGrid();
    books::ComputeStatement(RecipeOf(1), index, nullptr, first, ColumnsOf(1, first), 1, 24);
    // April less the screen's own January to March cells, read as they stand: a January cell changed
    // since (here by hand) changes April.
    first.setText(1, 2, "0");
    books::ComputeStatement(RecipeOf(2), index, nullptr, first, FirstMonthOf(2, first), 1, 7);
    EXPECT_EQ(first.text(1, 5), "10,999");  // 6,700 + 9,999 - (0 + 1,700 + 4,000)
    EXPECT_EQ(first.text(6, 5), "0");
    EXPECT_EQ(first.text(7, 5), "10,999");
    // July less six cells of another screen.
    auto second = HalfYearGrid();
    first.setText(1, 2, "1,000");
    first.setText(1, 5, "9,999");
    for (int col = 6; col <= 7; ++col) first.setText(1, col, "0");
    const auto july = FirstMonthOf(3, second, &first);
    books::ComputeStatement(RecipeOf(3), index, nullptr, second, july, 1, 1);
    EXPECT_EQ(second.text(1, 2), "0");
    // A prior cell that is no number fails at the line's month, after its passes.
    first.setText(1, 3, "");
    EXPECT_THROW(books::ComputeStatement(RecipeOf(3), index, nullptr, second, july, 1, 1), Failure);
}

TEST(StatementColumns, OctoberTakesBothBoundsInOnePass) {
    // An entry dated 915 enters both sums and cancels; a bad amount dated 920 fails at October's cell,
    // before it is written; one dated 1232 is never read.
    auto journal = Journal(books::Edition::NoTax, {{"100", "700", "5,000", {}, {}, "915"},
                                                   {"100", "700", "300", {}, {}, "1015"},
                                                   {"700", "100", "20", {}, {}, "1120"},
                                                   {"100", "700", "x", {}, {}, "1232"}});
    auto grid = HalfYearGrid();
    const auto quarter = ColumnsOf(4, grid);
    const auto amounts =
        books::ComputeStatement(RecipeOf(4), IndexOf(journal, books::Edition::NoTax), nullptr, grid, quarter, 1, 1);
    EXPECT_EQ(Cells(grid, 1, 5, 7), (std::vector<std::string>{"300", "-20", "0"}));
    EXPECT_EQ(amounts.sums(1, books::DateBound{931}).creditTotal(), 5000);

    journal.setText(1, 6, "bad");
    journal.setText(1, 1, "920");
    for (int col = 5; col <= 7; ++col) grid.setText(1, col, "old");
    // The journal written since: an index of its own, as the books take one for each version.
    EXPECT_THROW(books::ComputeStatement(RecipeOf(4), IndexOf(journal, books::Edition::NoTax), nullptr, grid, quarter,
                                         1, 1),
                 Failure);
    EXPECT_EQ(Cells(grid, 1, 5, 7), (std::vector<std::string>{"old", "old", "old"}));
}

TEST(StatementRecipes, APassCanTestTheDateAsADouble) {
    // Line 2's debit pass reads the date as a double, at most B - 1: a date beyond 16 bits is simply
    // before or after the bound. Its credit pass keeps the whole-number test.
    const auto journal = Journal(books::Edition::NoTax, {{"710", "100", "7", {}, {}, "-40000"},
                                                         {"710", "100", "100", {}, {}, "40000"},
                                                         {"710", "100", "1,000", {}, {}, "131.5"}});
    const auto recipe = books::Recipe({{.line = 2, .debitDates = books::DateTest::Real}});
    auto grid = testing::StatementGrid(books::Edition::NoTax);
    const books::MonthColumn january[] = {{.column = 2, .bound = books::DateBound{132}}};
    const auto index = IndexOf(journal, books::Edition::NoTax);
    books::ComputeStatement(recipe, index, nullptr, grid, january, 1, 2);
    EXPECT_EQ(grid.text(2, 2), "7");  // 131.5 > 131: not January
    EXPECT_THROW(books::ComputeStatement(books::Recipe({}), index, nullptr, grid, january, 1, 2), Failure);
}

TEST(StatementRecipes, ArithmeticAndWritesOverrideTheBase) {
    const auto journal = Journal(books::Edition::NoTax, {}, 2);
    const auto index = IndexOf(journal, books::Edition::NoTax);
    const books::MonthColumn one[] = {{.column = 2}};
    auto grid = testing::StatementGrid(books::Edition::NoTax);
    // Line 7 as a double difference of two cells, without a 32-bit limit.
    grid.setText(1, 2, "2,000,000,000");
    grid.setText(6, 2, "-2,000,000,000");
    const auto wide = books::Recipe({{.line = 7,
                                      .terms = std::vector<books::Term>{books::T(1), books::Minus(books::T(6))},
                                      .arithmetic = books::Arithmetic::DoubleUnlimited}});
    books::ComputeStatement(wide, index, nullptr, grid, one, 7, 7);
    EXPECT_EQ(grid.text(7, 2), "4,000,000,000");
    EXPECT_THROW(
        books::ComputeStatement(
            books::Recipe({{.line = 7, .terms = std::vector<books::Term>{books::T(1), books::Minus(books::T(6))}}}),
            index, nullptr, grid, one, 7, 7),
        Failure);
    // Line 33 in double, rounded once; beyond 32 bits it fails.
    grid.setText(7, 2, "10.5");
    grid.setText(32, 2, "0");
    const auto rounded = books::Recipe({{.line = 33, .arithmetic = books::Arithmetic::DoubleRounded}});
    books::ComputeStatement(rounded, index, nullptr, grid, one, 33, 33);
    EXPECT_EQ(grid.text(33, 2), "10");
    grid.setText(7, 2, "4,000,000,000");
    EXPECT_THROW(books::ComputeStatement(rounded, index, nullptr, grid, one, 33, 33), Failure);
    // Line 32 written once: an overflow leaves its old text (the base shows the running total).
    for (int line = 8; line <= 31; ++line) grid.setText(line, 2, "0");
    grid.setText(8, 2, "2,000,000,000");
    grid.setText(9, 2, "200,000,000");
    grid.setText(32, 2, "old");
    EXPECT_THROW(books::ComputeStatement(books::Recipe({{.line = 32, .writes = books::CellWrites::Once}}), index,
                                         nullptr, grid, one, 32, 32),
                 Failure);
    EXPECT_EQ(grid.text(32, 2), "old");
    EXPECT_THROW(books::ComputeStatement(books::Recipe({}), index, nullptr, grid, one, 32, 32), Failure);
    EXPECT_EQ(grid.text(32, 2), "2,000,000,000");
    // An override that does not fit its line is a program error.
    EXPECT_THROW(books::Recipe({{.line = 1, .arithmetic = books::Arithmetic::DoubleRounded}}), ProgramError);
    EXPECT_THROW(books::Recipe({{.line = 4, .debitDates = books::DateTest::Real}}), ProgramError);
}

TEST(StatementRecipes, ThePassOrderDecidesWhichFailureIsReported) {
    const auto journal = Journal(books::Edition::NoTax, {{"700", "100", "bad debit"}, {"100", "700", "bad credit"}});
    const auto index = IndexOf(journal, books::Edition::NoTax);
    const books::MonthColumn one[] = {{.column = 2}};
    auto grid = testing::StatementGrid(books::Edition::NoTax);
    auto failure = [&](const books::StatementRecipe& recipe) {
        try {
            books::ComputeStatement(recipe, index, nullptr, grid, one, 1, 1);
        } catch (const Failure& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(failure(books::Recipe({})).find("bad debit"), std::string::npos);
    EXPECT_NE(failure(books::Recipe({{.line = 1, .creditPassFirst = true}})).find("bad credit"), std::string::npos);
}

}  // namespace
}  // namespace qurel::statements
