#include "books/engine/journal_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/failure.h"
#include "fixtures.h"
#include "books/engine/income_statement.h"
#include "books/engine/journal_sums.h"

namespace qurel::books {
namespace {

using testing::FailureOf;
using testing::IndexOf;
using testing::Journal;

TEST(JournalIndex, GathersTheRowsOfEveryCodeTextInJournalOrder) {
    const auto grid = Journal(Edition::NoTax, {{"100", "700", "1"},
                                                {"700", "0700", "2"},
                                                {"12345", "100", "3"},
                                                {"100", "700", "4"},
                                                {" 700", "700", "5"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    auto rows = [&index](std::string_view code, EntrySide side) {
        const auto found = index.rows(code, side);
        return std::vector<int>(found.begin(), found.end());
    };
    EXPECT_EQ(rows("700", EntrySide::Credit), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(rows("700", EntrySide::Debit), (std::vector<int>{2}));
    EXPECT_EQ(rows("0700", EntrySide::Credit), (std::vector<int>{2}));
    EXPECT_EQ(rows("12345", EntrySide::Debit), (std::vector<int>{3}));
    EXPECT_EQ(rows("100", EntrySide::Debit), (std::vector<int>{1, 4}));
    EXPECT_EQ(rows(" 700", EntrySide::Debit), (std::vector<int>{5}));
    EXPECT_TRUE(rows("", EntrySide::Debit).empty());  // the never-posted rows match nothing
    EXPECT_TRUE(rows("710", EntrySide::Debit).empty()) << "a code that no row holds";
    EXPECT_TRUE(rows("0700", EntrySide::Debit).empty());

    // In the tax edition it holds the split sides too.
    const auto taxed = Journal(Edition::Tax, {{"100", "700", "1,100", "不課税", "課税"},
                                               {"810", "100", "1,080", "軽課税", "不課税"}});
    const auto tax = IndexOf(taxed, Edition::Tax);
    ASSERT_EQ(tax.splitSides().size(), 2u);
    const auto& sales = tax.splitSides()[0];
    const auto& purchase = tax.splitSides()[1];
    EXPECT_EQ(std::tuple(sales.row, sales.side, sales.code, sales.rate),
              std::tuple(1, EntrySide::Credit, 700, tax::Rate::Standard));
    EXPECT_EQ(std::tuple(purchase.row, purchase.side, purchase.code, purchase.rate),
              std::tuple(2, EntrySide::Debit, 810, tax::Rate::Reduced));
}

// A journal edited by hand may hold any code. The whole-journal index finds plain codes below 4096
// by their value and every other text by its text: the codes on both sides of that edge (4095 the
// last found by value, 4096 the first found by text) and their neighbours each keep their own rows
// and sums, on both sides.
TEST(JournalIndex, CodesOnBothSidesOfTheEdgeOfTheCodeTableKeepTheirOwnRows) {
    const auto grid = Journal(Edition::NoTax, {{"4095", "4096", "1"},
                                                {"4096", "4095", "20"},
                                                {"4095", "4097", "300"},
                                                {"4094", "4096", "4,000"},
                                                {"4096", "4094", "50,000"},
                                                {"4097", "4095", "600,000"}});
    const JournalIndex index((JournalView(grid, Edition::NoTax)));
    struct Case {
        const char* code;
        std::vector<int> debitRows, creditRows;
        std::int32_t debit, credit;
    };
    const Case cases[] = {
        {"4094", {4}, {5}, 4000, 50000},
        {"4095", {1, 3}, {2, 6}, 301, 600020},
        {"4096", {2, 5}, {1, 4}, 50020, 4001},
        {"4097", {6}, {3}, 600000, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto debit = index.rows(c.code, EntrySide::Debit);
        const auto credit = index.rows(c.code, EntrySide::Credit);
        EXPECT_EQ(std::vector<int>(debit.begin(), debit.end()), c.debitRows);
        EXPECT_EQ(std::vector<int>(credit.begin(), credit.end()), c.creditRows);
        const AccountSums sums = IndexedAccountSums(index, c.code, std::nullopt, nullptr);
        EXPECT_EQ(sums.debitTotal(), c.debit);
        EXPECT_EQ(sums.creditTotal(), c.credit);
    }
    EXPECT_TRUE(index.rows("4098", EntrySide::Debit).empty());
    EXPECT_TRUE(index.rows("4093", EntrySide::Credit).empty());
}

TEST(JournalIndex, ThePassReadsNoDateOrAmount) {
    // Bad cells fail only when a sum reaches them, and only for a row that counts.
    const auto grid = Journal(Edition::NoTax, {{"100", "700", "x", {}, {}, "301"},
                                                {"810", "100", "5", {}, {}, "no date"},
                                                {"100", "700", "7", {}, {}, "110"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    EXPECT_EQ(IndexedSideSum(index, "700", EntrySide::Credit, DateBound{301}, nullptr).total(), 7);
    EXPECT_EQ(FailureOf([&] { IndexedSideSum(index, "700", EntrySide::Credit, DateBound{302}, nullptr); }),
              "仕訳NO 1 の金額が数字ではありません: \"x\"");
    EXPECT_EQ(FailureOf([&] { IndexedSideSum(index, "810", EntrySide::Debit, DateBound{132}, nullptr); }),
              "仕訳NO 2 の日付が正しくありません: \"no date\"");
    EXPECT_EQ(IndexedSideSum(index, "810", EntrySide::Debit, std::nullopt, nullptr).total(), 5);  // no date read
}

TEST(JournalIndex, SeveralBoundsInOneWalk) {
    const auto grid = Journal(Edition::NoTax, {{"770", "100", "1", {}, {}, "915"},
                                                {"770", "100", "20", {}, {}, "931"},
                                                {"770", "100", "300", {}, {}, "1031"},
                                                {"770", "100", "4,000", {}, {}, "1032"},
                                                {"770", "100", "bad", {}, {}, "1232"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    const Period bounds[] = {DateBound{1032}, DateBound{931}, DateBound{1131}};
    tax::SideSum sums[3];
    IndexedSideSums(index, "770", EntrySide::Debit, bounds, nullptr, sums);
    EXPECT_EQ(sums[0].total(), 321);
    EXPECT_EQ(sums[1].total(), 1);
    EXPECT_EQ(sums[2].total(), 4321);
    // A bad amount fails at the first bound that counts its row.
    const Period whole[] = {DateBound{1232}, std::nullopt};
    EXPECT_EQ(FailureOf([&] { IndexedSideSums(index, "770", EntrySide::Debit, whole, nullptr, sums); }),
              "仕訳NO 5 の金額が数字ではありません: \"bad\"");
}

TEST(JournalIndex, AFailureIsReachedAtTheLineThatReadsIt) {
    // Line 12 (810) has a row with a bad date; one pass gathered it with every other line's rows, and
    // the statement still writes lines 1 to 11 before it fails, leaving line 12 on as it was.
    const auto grid = Journal(Edition::NoTax, {{"100", "700", "5,000", {}, {}, "110"},
                                                {"810", "100", "10", {}, {}, "1x"},
                                                {"720", "100", "300", {}, {}, "120"}});
    auto statement = testing::StatementGrid(Edition::NoTax);
    for (int line = 1; line <= 45; ++line) statement.setText(line, 2, "old");
    EXPECT_EQ(FailureOf([&] {
                  ComputeIncomeStatement(IndexOf(grid, Edition::NoTax), StatementTargetOf(statement, Edition::NoTax),
                                         DateBound{132}, nullptr);
              }),
              "仕訳NO 2 の日付が正しくありません: \"1x\"");
    EXPECT_EQ(statement.text(1, 2), "5,000");
    EXPECT_EQ(statement.text(3, 2), "300");
    EXPECT_EQ(statement.text(11, 2), "0");
    for (int line = 12; line <= 45; ++line) EXPECT_EQ(statement.text(line, 2), "old") << line;
}

}  // namespace
}  // namespace qurel::books
