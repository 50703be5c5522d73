/*
 * Checks the sum of one account code on one side of the journal, debit or credit, as read through
 * a JournalIndex. The tests build a journal and its index, then call Total, which returns the sum
 * or lets the failure through. They cover which rows match, which dates a period lets in, which
 * bad cells cause a failure, and how the tax edition nets amounts. Cells are read late: a bad date
 * or amount matters when a sum reaches its row, not when the index is built.
 */
#include "books/engine/journal_sums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "fixtures.h"

namespace qurel::books {
namespace {

using testing::Entry;
using testing::IndexOf;
using testing::Journal;

const tax::TaxRates kRates{0.1, 0.08};

using testing::FailureOf;

// What the side sum of `code` counts over the index.
std::int32_t Total(const JournalIndex& index, std::string_view code, EntrySide side, const Period& period = std::nullopt,
                   const tax::TaxRates* rates = nullptr) {
    // With the default arguments this is an annual sum without tax: no date bound and no rates. An
    // index of the tax edition needs the rates passed in.
    return IndexedSideSum(index, code, side, period, rates).total();
}

TEST(JournalSideSum, CodesMatchAsExactText) {
    const auto grid = Journal(Edition::NoTax, {{"100", "700", "1,000"},
                                                {"100", "0700", "20"},
                                                {"100", " 700", "300"},
                                                {"100", "700 ", "4,000"},
                                                {"700", "700", "50,000"},
                                                {"100", "700", "-600"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    // The row with 700 on both sides counts once in each side's sum, and the negative amount is
    // subtracted. The codes with a leading zero or a space are accounts of their own.
    EXPECT_EQ(Total(index, "700", EntrySide::Credit), 1000 + 50000 - 600);
    EXPECT_EQ(Total(index, "700", EntrySide::Debit), 50000);
    EXPECT_EQ(Total(index, "0700", EntrySide::Credit), 20);
    EXPECT_EQ(Total(index, "100", EntrySide::Debit), 1000 + 20 + 300 + 4000 - 600);
}

TEST(JournalSideSum, AnEmptyCodeMatchesNoRow) {
    // The never-posted rows have empty codes and empty amounts; an empty code must not reach them.
    const auto grid = Journal(Edition::NoTax, {{"100", "", "5,000"}}, 10);
    const auto index = IndexOf(grid, Edition::NoTax);
    // The posted row has an empty credit code and a valid 5,000, and even that is not counted.
    // Were the never-posted rows reached, their empty amounts would fail as not being numbers.
    EXPECT_EQ(Total(index, "", EntrySide::Credit), 0);
    EXPECT_EQ(Total(index, "", EntrySide::Debit), 0);
}

TEST(JournalSideSum, AnnualSumsTakeEveryDate) {
    // Without a bound the date cell is not read, so an empty or non-numeric date does no harm.
    // Each amount fills its own decimal place, so the total 4,321 shows that all four rows
    // counted.
    const auto grid = Journal(Edition::NoTax, {{"810", "100", "1", {}, {}, "1231"},
                                                {"810", "100", "20", {}, {}, ""},
                                                {"810", "100", "300", {}, {}, "abc"},
                                                {"810", "100", "4000", {}, {}, "99999"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    EXPECT_EQ(Total(index, "810", EntrySide::Debit), 4321);
}

TEST(JournalSideSum, ABoundCountsTheEntriesDatedBeforeIt) {
    const auto grid = Journal(Edition::NoTax, {{"100", "700", "1", {}, {}, "131"},
                                                {"100", "700", "20", {}, {}, "132"},
                                                {"100", "700", "300", {}, {}, "0"},
                                                {"100", "700", "4000", {}, {}, "-5"},
                                                {"100", "700", "50000", {}, {}, "201"},
                                                {"100", "701", "x", {}, {}, ""}});
    const auto index = IndexOf(grid, Edition::NoTax);
    // January: 131, 0 and -5 count, 132 and 201 do not; the last row's code never matches, so its
    // empty date and amount do no harm.
    EXPECT_EQ(Total(index, "700", EntrySide::Credit, DateBound{132}), 4301);
    // Both date tests agree on dates that fit 16 bits; the next test shows where they part.
    EXPECT_EQ(Total(index, "700", EntrySide::Credit, DateBound{132, DateTest::Real}), 4301);
}

TEST(JournalSideSum, DateFailuresDependOnTheTest) {
    const auto grid = Journal(Edition::NoTax, {{"710", "100", "10", {}, {}, "40000"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    // 40000 is above 32,767, the largest signed 16-bit value, so under the default test the row
    // fails instead of being treated as later than the bound.
    EXPECT_EQ(FailureOf([&] { Total(index, "710", EntrySide::Debit, DateBound{132}); }),
              "仕訳NO 1 の日付が正しくありません: \"40000\"");
    // The real-number test compares without a 16-bit conversion: the row just does not count.
    EXPECT_EQ(Total(index, "710", EntrySide::Debit, DateBound{132, DateTest::Real}), 0);

    const auto empty = Journal(Edition::NoTax, {{"710", "100", "10", {}, {}, ""}});
    const auto emptyDate = IndexOf(empty, Edition::NoTax);
    // The real-number test still needs a number to compare, and an empty date is none.
    EXPECT_THROW(Total(emptyDate, "710", EntrySide::Debit, DateBound{132, DateTest::Real}), Failure);
}

TEST(JournalSideSum, AnAmountThatIsNoNumberFailsNamingTheVoucher) {
    const auto grid = Journal(Edition::NoTax, {{"100", "700", "1,000"}, {"100", "700", ""}, {"100", "710", "abc"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    // The valid 1,000 in row 1 does not rescue the sum: one bad amount in a matching row fails the
    // whole of it, and the message names that row's number.
    EXPECT_EQ(FailureOf([&] { Total(index, "700", EntrySide::Credit); }),
              "仕訳NO 2 の金額が数字ではありません: \"\"");
    // No row is credited to 720, so neither the empty amount nor "abc" is read.
    EXPECT_EQ(Total(index, "720", EntrySide::Credit), 0);
}

TEST(JournalSideSum, OverflowFails) {
    // Each amount fits, but the total of 2,200,000,000 passes the signed 32-bit limit of
    // 2,147,483,647. The sum fails there and does not wrap to a negative number.
    const auto grid = Journal(Edition::NoTax, {{"810", "100", "2,000,000,000"}, {"810", "100", "200,000,000"}});
    const auto index = IndexOf(grid, Edition::NoTax);
    EXPECT_EQ(FailureOf([&] { Total(index, "810", EntrySide::Debit); }),
              "桁あふれです（金額が範囲を超えました）");
}

// ---- the tax edition -------------------------------------------------------------------------

struct TaxCase {
    const char* what;
    std::string code;
    EntrySide side;
    std::vector<Entry> entries;
    // The total of the chosen side alone; the opposite side is not taken off it.
    std::int32_t total;
};

TEST(JournalSideSum, TheTaxEditionNetsBySideClassOnSplitAccountsOnly) {
    // Class texts match exactly, so the empty class and the one with a trailing space count gross,
    // and the five untaxed rows give 5,500. The credit case is 10,000 + 1,000, ignoring the debit
    // classes. One purchase of account 200 paid from 100 nets on the asset side and stays gross on
    // the cash side. Running rounding takes 105 to 95, then 95 + 95.45 to 190; netting 210 at once
    // would give 191.
    const std::vector<TaxCase> cases = {
        {"a standard-rate expense", "780", EntrySide::Debit, {{"780", "100", "1,100", "課税"}}, 1000},
        {"a reduced-rate purchase", "720", EntrySide::Debit, {{"720", "100", "1,080", "軽課税"}}, 1000},
        // The one tax rule: a reduced-rate side nets at the reduced rate on every split line.
        {"reduced on a formerly standard-only line", "810", EntrySide::Debit, {{"810", "100", "1,080", "軽課税"}}, 1000},
        {"taxed on a gross line", "770", EntrySide::Debit, {{"770", "100", "1,100", "課税"}}, 1100},
        {"untaxed classes", "810", EntrySide::Debit,
         {{"810", "100", "1,100", "非課税"}, {"810", "100", "1,100", "免税"}, {"810", "100", "1,100", "不課税"},
          {"810", "100", "1,100", ""}, {"810", "100", "1,100", "課税 "}},
         5500},
        {"the credit side's own class", "700", EntrySide::Credit,
         {{"150", "700", "11,000", "課税", "課税"}, {"150", "700", "1,080", "課税", "軽課税"}}, 11000},
        {"a taxed asset", "200", EntrySide::Debit, {{"200", "100", "1,100,000", "課税"}}, 1000000},
        {"a taxed side on cash counts gross", "100", EntrySide::Credit, {{"200", "100", "1,100,000", "課税", "課税"}},
         1100000},
        {"the suspense account counts directly", "260", EntrySide::Debit, {{"260", "100", "1,100", "課税"}}, 1100},
        {"running rounding", "200", EntrySide::Debit, {{"200", "100", "105", "課税"}, {"200", "100", "105", "課税"}}, 190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto grid = Journal(Edition::Tax, c.entries);
        const auto index = IndexOf(grid, Edition::Tax);
        EXPECT_EQ(Total(index, c.code, c.side, std::nullopt, &kRates), c.total);
    }
}

TEST(JournalSideSum, TheNoTaxEditionNeverReadsClasses) {
    // A no-tax journal has no class columns; the same cells hold names there.
    auto grid = Journal(Edition::NoTax, {{"810", "100", "1,100"}});
    grid.setText(1, 3, "課税");
    const auto index = IndexOf(grid, Edition::NoTax);
    // The amount stays gross, and the null rates are accepted because this edition does not use
    // them.
    EXPECT_EQ(Total(index, "810", EntrySide::Debit), 1100);
}

TEST(JournalSideSum, TheTaxEditionNeedsItsRates) {
    const auto grid = Journal(Edition::Tax, {});
    const auto index = IndexOf(grid, Edition::Tax);
    // The journal has no entries, yet the call fails: missing rates are an error of the caller,
    // found even when no row would need netting.
    EXPECT_THROW(Total(index, "700", EntrySide::Credit), ProgramError);
}

}  // namespace
}  // namespace qurel::books
