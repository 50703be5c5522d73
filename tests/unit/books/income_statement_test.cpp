#include "books/engine/income_statement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/failure.h"
#include "fixtures.h"

namespace qurel::books {
namespace {

using testing::Entry;
using testing::IndexOf;
using testing::Journal;
using testing::StatementGrid;

// Standard rate first, then reduced: 1,100 nets to 1,000 at the first and 1,080 nets to 1,000 at
// the second.
const tax::TaxRates kRates{0.1, 0.08};

// Lines 1 to 43 as expected: every line 0 but those listed.
std::vector<std::string> Expected(const std::map<int, std::string>& amounts) {
    std::vector<std::string> out;
    for (int line = 1; line <= kLastComputedLine; ++line) {
        auto it = amounts.find(line);
        // A line left out of the map is still compared, as "0", so an amount that strays onto an
        // unlisted line fails the test.
        out.push_back(it == amounts.end() ? "0" : it->second);
    }
    return out;
}

std::vector<std::string> Amounts(const CellTable& grid, int col) { return testing::Column(grid, col, 1, kLastComputedLine); }

TEST(StatementTable, KindsAndSigns) {
    std::vector<int> summed, credit, derived;
    for (const auto& line : StatementTable()) {
        if (line.kind == LineKind::Summed) summed.push_back(line.line);
        if (line.kind == LineKind::Summed && line.sign == LineSign::CreditLessDebit) credit.push_back(line.line);
        if (line.kind == LineKind::Derived) derived.push_back(line.line);
    }
    EXPECT_EQ(summed.size(), 35u);
    // On these lines a credit raises the amount and a debit lowers it; the other summed lines work
    // the other way round. A line moved between the two groups changes sign in the report and in
    // every line derived from it.
    EXPECT_EQ(credit, (std::vector<int>{1, 5, 34, 35, 36}));
    EXPECT_EQ(derived, (std::vector<int>{4, 6, 7, 32, 33, 37, 42, 43}));
    EXPECT_EQ(StatementLineOf(44).kind, LineKind::Deduction);
    EXPECT_EQ(StatementLineOf(45).kind, LineKind::Deduction);
    // A derived line reads only lines above it.
    for (const auto& line : StatementTable())
        for (const auto& term : line.terms) EXPECT_LT(term.line, line.line);
}

TEST(IncomeStatement, TheSixEntryExample) {
    const auto journal = Journal(Edition::NoTax, {{"100", "700", "1,000,000"},
                                                   {"710", "170", "100,000"},
                                                   {"720", "100", "500,000"},
                                                   {"170", "740", "200,000"},
                                                   {"810", "100", "30,000"},
                                                   {"100", "810", "5,000"}});
    auto grid = StatementGrid(Edition::NoTax);
    grid.setText(44, 2, "650,000");
    grid.setText(45, 2, "1");
    const auto amounts =
        ComputeIncomeStatement(IndexOf(journal, Edition::NoTax), StatementTargetOf(grid, Edition::NoTax), std::nullopt, nullptr);
    EXPECT_EQ(Amounts(grid, 2), Expected({{1, "1,000,000"},
                                          {2, "100,000"},
                                          {3, "500,000"},
                                          {4, "600,000"},
                                          {5, "200,000"},
                                          {6, "400,000"},
                                          {7, "600,000"},
                                          {12, "25,000"},
                                          {32, "25,000"},
                                          {33, "575,000"},
                                          {43, "575,000"}}));
    EXPECT_EQ(grid.text(44, 2), "650,000");  // the deduction's lines are not the computation's
    EXPECT_EQ(grid.text(45, 2), "1");
    EXPECT_EQ(amounts.value(43), 575000);
    EXPECT_EQ(amounts.sums(12).debitTotal(), 30000);
}

TEST(IncomeStatement, AnEmptyJournalShowsZeroOnEveryLine) {
    // All twenty rows are never posted, with empty codes and amounts. No line's code matches them,
    // so no empty amount is read as a number, and the lines show "0" where blank cells might be
    // expected.
    const auto journal = Journal(Edition::NoTax, {}, 20);
    auto grid = StatementGrid(Edition::NoTax);
    ComputeIncomeStatement(IndexOf(journal, Edition::NoTax), StatementTargetOf(grid, Edition::NoTax), std::nullopt, nullptr);
    EXPECT_EQ(Amounts(grid, 2), Expected({}));
}

TEST(IncomeStatement, SignsAndTheLowerSubtotals) {
    // The last three entries count on no line. 730 and 1130 belong to lines that are not summed
    // from the journal, so posting to them changes nothing, and "0700" is not the same text as
    // "700".
    const auto journal = Journal(Edition::NoTax, {{"840", "100", "3,000"},
                                                   {"100", "840", "10,000"},  // a refund larger than the cost
                                                   {"700", "100", "1,234"},   // a sales return
                                                   {"810", "810", "9,999"},   // both sides: cancels
                                                   {"100", "1030", "100"},
                                                   {"100", "1040", "20"},
                                                   {"1050", "100", "5"},
                                                   {"1070", "100", "1,000"},
                                                   {"1080", "100", "1"},
                                                   {"100", "1090", "10"},
                                                   {"940", "100", "7"},  // a line the user never named
                                                   {"730", "100", "500"},  // codes of derived lines
                                                   {"100", "1130", "500"},
                                                   {"0700", "100", "500"}});
    auto grid = StatementGrid(Edition::NoTax);
    ComputeIncomeStatement(IndexOf(journal, Edition::NoTax), StatementTargetOf(grid, Edition::NoTax), std::nullopt, nullptr);
    EXPECT_EQ(Amounts(grid, 2), Expected({{1, "-1,234"},
                                          {7, "-1,234"},
                                          {15, "-7,000"},
                                          {25, "7"},
                                          {32, "-6,993"},
                                          {33, "5,759"},
                                          {34, "100"},
                                          {35, "20"},
                                          {36, "-5"},
                                          {37, "115"},
                                          {38, "1,000"},
                                          {39, "1"},
                                          {40, "-10"},
                                          {42, "991"},
                                          {43, "4,883"}}));
}

TEST(IncomeStatement, TheLayoutsCodesDecide) {
    const auto journal = Journal(Edition::NoTax, {{"100", "700", "5,000"}, {"999", "100", "300"}}, 5);
    auto grid = StatementGrid(Edition::NoTax);
    grid.setText(1, 0, "");     // an empty code names no account: 0, not a failure on the empty rows
    grid.setText(12, 0, "999");  // a code of the file's own
    ComputeIncomeStatement(IndexOf(journal, Edition::NoTax), StatementTargetOf(grid, Edition::NoTax), std::nullopt, nullptr);
    EXPECT_EQ(grid.text(1, 2), "0");
    EXPECT_EQ(grid.text(12, 2), "300");
    EXPECT_EQ(grid.text(43, 2), "-300");
}

TEST(IncomeStatement, AFailureKeepsTheLinesWrittenBeforeIt) {
    const auto journal = Journal(Edition::NoTax, {{"100", "700", "5,000"},
                                                   {"810", "100", "2,000,000,000"},
                                                   {"810", "100", "2,000,000,000"}});
    auto grid = StatementGrid(Edition::NoTax);
    // The marker separates lines that were written from lines that were not. Lines are written one
    // at a time from the top and nothing is rolled back, so a failed run leaves a mix of new and
    // old cells.
    for (int line = 1; line <= 45; ++line) grid.setText(line, 2, "old");
    EXPECT_THROW(ComputeIncomeStatement(IndexOf(journal, Edition::NoTax), StatementTargetOf(grid, Edition::NoTax),
                                        std::nullopt, nullptr),
                 Failure);
    EXPECT_EQ(grid.text(1, 2), "5,000");
    EXPECT_EQ(grid.text(11, 2), "0");
    for (int line = 12; line <= 45; ++line) EXPECT_EQ(grid.text(line, 2), "old") << line;
}

TEST(IncomeStatement, Line32ShowsItsRunningTotalWhenItOverflows) {
    const auto journal = Journal(Edition::NoTax, {{"770", "100", "2,000,000,000"}, {"780", "100", "200,000,000"}});
    auto grid = StatementGrid(Edition::NoTax);
    for (int line = 1; line <= 45; ++line) grid.setText(line, 2, "old");
    EXPECT_THROW(ComputeIncomeStatement(IndexOf(journal, Edition::NoTax), StatementTargetOf(grid, Edition::NoTax),
                                        std::nullopt, nullptr),
                 Failure);
    EXPECT_EQ(grid.text(31, 2), "0");
    EXPECT_EQ(grid.text(32, 2), "2,000,000,000");  // line 8 added, line 9 overflowed
    EXPECT_EQ(grid.text(33, 2), "old");
}

TEST(IncomeStatement, ARangeReadsTheCellsAnEarlierRangeWrote) {
    const auto journal = Journal(Edition::NoTax, {{"100", "700", "9,000"}, {"810", "100", "1,000"}, {"100", "1030", "50"}});
    const auto index = IndexOf(journal, Edition::NoTax);
    auto whole = StatementGrid(Edition::NoTax);
    ComputeIncomeStatement(index, StatementTargetOf(whole, Edition::NoTax), std::nullopt, nullptr);
    auto parts = StatementGrid(Edition::NoTax);
    ComputeIncomeStatement(index, StatementTargetOf(parts, Edition::NoTax), std::nullopt, nullptr, 1, 24);
    ComputeIncomeStatement(index, StatementTargetOf(parts, Edition::NoTax), std::nullopt, nullptr, 25, 43);
    EXPECT_EQ(Amounts(parts, 2), Amounts(whole, 2));
    EXPECT_EQ(whole.text(43, 2), "8,050");
    // Line 6 needs the value of line 4 formed in the same computation.
    EXPECT_THROW(ComputeIncomeStatement(index, StatementTargetOf(parts, Edition::NoTax), std::nullopt, nullptr, 5, 6),
                 ProgramError);
}

TEST(IncomeStatement, APeriodBoundsEverySum) {
    // The two empty braces fill the class fields so that the date can be given; a no-tax journal
    // does not store the classes. Dates are month times 100 plus day, so 229 is February 29.
    const auto journal = Journal(Edition::NoTax, {{"100", "700", "1,000", {}, {}, "110"},
                                                   {"100", "700", "200", {}, {}, "229"},
                                                   {"100", "700", "30", {}, {}, "301"}});
    const auto index = IndexOf(journal, Edition::NoTax);
    auto grid = StatementGrid(Edition::NoTax);
    ComputeIncomeStatement(index, StatementTargetOf(grid, Edition::NoTax), DateBound{MonthEndBound(2)}, nullptr);
    EXPECT_EQ(grid.text(1, 2), "1,200");
    EXPECT_EQ(grid.text(43, 2), "1,200");
    // A bound is exclusive: with 229 as the bound, the entry dated 229 itself drops out and 1,000
    // remains.
    EXPECT_EQ(SummedLineValue(LineSign::CreditLessDebit, IndexedAccountSums(index, "700", DateBound{229}, nullptr)), 1000);
}

// ---- the tax edition -------------------------------------------------------------------------

struct TaxLineCase {
    const char* what;
    std::vector<Entry> entries;
    // The statement line whose amount is compared; the other lines are not checked for the case.
    int line;
    std::string amount;
};

TEST(TaxIncomeStatement, LinesNetBySideClass) {
    std::vector<Entry> five;
    // Each entry is about 913.64 net. Rounding the running total after every entry gives 914,
    // 1,828, 2,742, 3,656 and 4,570, while netting the whole 5,025 at once would give 4,568.
    for (int i = 0; i < 5; ++i) five.push_back({"810", "100", "1,005", "課税"});
    const std::vector<TaxLineCase> cases = {
        {"a standard-rate expense", {{"780", "100", "1,100", "課税"}}, 9, "1,000"},
        {"rounded after every entry", five, 12, "4,570"},
        {"a reduced-rate purchase", {{"720", "100", "1,080", "軽課税"}}, 3, "1,000"},
        {"reduced rate on an expense line nets too", {{"810", "100", "1,080", "軽課税"}}, 12, "1,000"},
        {"a gross line ignores the class", {{"770", "100", "1,100", "課税"}}, 8, "1,100"},
        {"sales less a return", {{"150", "700", "11,000", "不課税", "課税"}, {"700", "100", "1,100", "課税"}}, 1, "9,000"},
        {"both sides on sales, different classes", {{"700", "700", "1,100", "課税", "非課税"}}, 1, "100"},
        {"a taxed allowance reversal is gross", {{"100", "1030", "1,100", "不課税", "課税"}}, 34, "1,100"},
        {"a user-named income line nets", {{"100", "1040", "1,100", "不課税", "課税"}}, 35, "1,000"},
        {"closing stock", {{"170", "740", "300,000"}}, 6, "-300,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto journal = Journal(Edition::Tax, c.entries);
        auto grid = StatementGrid(Edition::Tax);
        ComputeIncomeStatement(IndexOf(journal, Edition::Tax), StatementTargetOf(grid, Edition::Tax), std::nullopt, &kRates);
        EXPECT_EQ(grid.text(c.line, 3), c.amount);
    }
}

TEST(TaxIncomeStatement, ATypicalYear) {
    const auto journal = Journal(Edition::Tax, {{"150", "700", "110,000", "不課税", "課税"},
                                                 {"100", "700", "5,400", "不課税", "軽課税"},
                                                 {"720", "410", "33,000", "課税", "不課税"},
                                                 {"720", "100", "2,160", "軽課税", "不課税"},
                                                 {"810", "100", "5,500", "課税", "不課税"},
                                                 {"890", "100", "20,000", "非課税", "不課税"}});
    auto grid = StatementGrid(Edition::Tax);
    ComputeIncomeStatement(IndexOf(journal, Edition::Tax), StatementTargetOf(grid, Edition::Tax), std::nullopt, &kRates);
    EXPECT_EQ(Amounts(grid, 3), Expected({{1, "105,000"},
                                          {3, "32,000"},
                                          {4, "32,000"},
                                          {6, "32,000"},
                                          {7, "73,000"},
                                          {12, "5,000"},
                                          {20, "20,000"},
                                          {32, "25,000"},
                                          {33, "48,000"},
                                          {43, "48,000"}}));
}

}  // namespace
}  // namespace qurel::books
