/*
 * Checks the tax rules for booked amounts from the account inward: an account code gives a class,
 * the class together with the tax text of an entry gives a rate or none, and the code also picks
 * the suspense account. Rates come from one-line text files and are held as fractions, so "10"
 * becomes 0.1. SideSum then keeps running whole-number totals whose results depend on the order of
 * the calls, because rounding happens on every add. Expected values are written out as literals,
 * so a change to a rule has to be made here too.
 */
#include <unistd.h>

#include "books/tax_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/failure.h"
#include "books/chart_geometry.h"

namespace qurel::books::tax {
namespace {

TEST(TaxRuleAccounts, EveryChartCodeHasItsClass) {
    const std::vector<int> split = {700, 720, 780, 790, 800, 810, 820, 830, 850, 860, 880, 900, 920,
                                    930, 940, 950, 960, 970, 980, 990, 1000, 1040, 1050, 1090, 1100};
    // This list must not overlap the one above: its lookup comes second and would overrule a code
    // found in both.
    const std::vector<int> exclusive = {200, 210, 220, 230, 240, 270, 280, 290, 300, 310, 320};
    // The sweep runs past 1100, the highest code listed, so a range test left open at the top
    // would show up as a wrong class at 1110 to 1200.
    for (int code = 0; code <= 1200; code += 10) {
        SCOPED_TRACE(code);
        AccountClass expected = AccountClass::Other;
        if (std::find(split.begin(), split.end(), code) != split.end()) expected = AccountClass::SplitIncomeLine;
        if (std::find(exclusive.begin(), exclusive.end(), code) != exclusive.end())
            expected = AccountClass::TaxExclusiveAsset;
        EXPECT_EQ(ClassifyAccount(code), expected);
        EXPECT_EQ(ClassifyAccountText(std::to_string(code)), code == 0 ? AccountClass::Other : expected);
    }
    // Gross income-statement lines, the suspense accounts, a code between the tens.
    for (int code : {710, 740, 770, 840, 870, 890, 910, 1030, 1070, 1080, 260, 460, 250, 330, 205, 1110, 1120})
        EXPECT_EQ(ClassifyAccount(code), AccountClass::Other) << code;
}

TEST(TaxRuleAccounts, OnlyThePlainTextOfACodeNamesItsAccount) {
    // Most of these would name 700 or 1000, both split lines, if the text were read leniently as a
    // number. The match is on the exact spelling, so padding, a sign, a decimal part, a comma or
    // full-width digits lead to Other.
    for (const char* text : {"0700", " 700", "700 ", "700.0", "+700", "７００", "", "1,000", "99999999"})
        EXPECT_EQ(ClassifyAccountText(text), AccountClass::Other) << '"' << text << '"';
    EXPECT_EQ(PlainCode("1000"), 1000);
    // Zero yields no code at all, so callers must handle the empty optional and not expect a 0.
    EXPECT_EQ(PlainCode("0"), std::nullopt);
}

TEST(TaxRuleAccounts, LinesAndRows) {
    // The income-statement lines whose account nets tax, by the code of each line.
    std::vector<int> split;
    for (int line = 1; line <= chart::kIncomeStatementLines; ++line)
        if (ClassifyAccount(chart::StatementCodeOfLine(line)) == AccountClass::SplitIncomeLine) split.push_back(line);
    EXPECT_EQ(split, (std::vector<int>{1, 3, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                       35, 36, 40, 41}));
    std::vector<int> rows;
    // Rows follow the codes in the same way from 100: row 11 is 200 and row 23 is 320. Rows 16 and
    // 17 drop out because 250 and 260 are not in the class, and 24 and 25 check the upper end.
    for (int row = 1; row <= 25; ++row)
        if (IsTaxExclusiveAssetRow(row)) rows.push_back(row);
    EXPECT_EQ(rows, (std::vector<int>{11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23}));
}

TEST(TaxRuleSides, ClassTextsAreComparedExactly) {
    EXPECT_EQ(RateOfClass("課税"), Rate::Standard);
    EXPECT_EQ(RateOfClass("軽課税"), Rate::Reduced);
    // Three of these texts end in the very characters that mean the standard rate, so a substring
    // or suffix match would tax them. The last one carries a full-width space, which is not
    // trimmed either.
    for (const char* text : {"非課税", "免税", "不課税", "", "課税 ", " 課税", "課税　"})
        EXPECT_EQ(RateOfClass(text), std::nullopt) << '"' << text << '"';
}

TEST(TaxRuleSides, OnlySplitAccountsNet) {
    // Both classes net alike; what sets them apart plays no part in choosing the rate.
    for (AccountClass account : {AccountClass::SplitIncomeLine, AccountClass::TaxExclusiveAsset}) {
        EXPECT_EQ(NettingRate(account, "課税"), Rate::Standard);
        EXPECT_EQ(NettingRate(account, "軽課税"), Rate::Reduced);
        EXPECT_EQ(NettingRate(account, "非課税"), std::nullopt);
    }
    EXPECT_EQ(NettingRate(AccountClass::Other, "課税"), std::nullopt);
    EXPECT_EQ(NettingRate(AccountClass::Other, "軽課税"), std::nullopt);
}

TEST(TaxRuleSides, TaxGoesToOutputTaxForTheIncomeCodesOnly) {
    // The suspense side does not depend on the account class: 1030 belongs to Other, yet it still
    // maps to output tax.
    for (int code : {700, 1030, 1040, 1050}) EXPECT_EQ(SuspenseOf(code), Suspense::OutputTax) << code;
    for (int code : {720, 810, 200, 320, 1000, 1090, 1100}) EXPECT_EQ(SuspenseOf(code), Suspense::InputTax) << code;
}

// ---- rates ---------------------------------------------------------------------------------------

struct RateCase {
    std::string line;
    double rate;          // when it converts
    std::string failure;  // the start of the failure's text otherwise
};

TEST(TaxRuleRates, RateLines) {
    // The expected failure texts below quote this path, so the two must change together.
    const std::filesystem::path file = "/data/data03zei.txt";
    const std::vector<RateCase> cases = {
        {"10", 0.1, ""},
        {"8", 0.08, ""},
        {"0", 0, ""},
        {" 10 ", 0.1, ""},
        {"8.5", 0.085, ""},
        {"", 0, "消費税率が登録されていません: /data/data03zei.txt"},
        {"  ", 0, "消費税率が登録されていません: /data/data03zei.txt"},
        {"１０", 0, "消費税率が数字ではありません: /data/data03zei.txt \"１０\""},
        {"10%", 0, "消費税率が数字ではありません: /data/data03zei.txt \"10%\""},
        {"-100", 0, "消費税率が負の数です: /data/data03zei.txt \"-100\""},
        {"-0.5", 0, "消費税率が負の数です: /data/data03zei.txt \"-0.5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.line + '"');
        // Either outcome is checked against the same row: a conversion that should have failed
        // trips over the non-empty failure text, and an unexpected failure is compared with an
        // empty one.
        try {
            const double rate = RateFromLine(c.line, file);
            EXPECT_TRUE(c.failure.empty());
            EXPECT_DOUBLE_EQ(rate, c.rate);
        } catch (const Failure& f) {
            EXPECT_EQ(std::string(f.what()), c.failure);
        }
    }
}

TEST(TaxRuleRates, ARateFileWithoutARateIsAStepStillToTake) {
    // The process id keeps test runs going on at the same time out of each other's directory; the
    // removal that follows clears leftovers of an earlier process with the same id.
    const auto dir = std::filesystem::temp_directory_path() / ("qurel-tax-rule-rates-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto standard = dir / "data03zei.txt", reduced = dir / "data03zei2.txt";
    // Binary mode writes the carriage return as given, so ReadRate has to cope with it. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // read.
    std::ofstream(standard, std::ios::binary) << "10\r\n";
    EXPECT_DOUBLE_EQ(ReadRate(standard), 0.1);
    // A missing file, an empty one and a blank line hold no rate: a step still to take, not a fault.
    for (const char* text : {static_cast<const char*>(nullptr), "", " \r\n"}) {
        // Removing first makes the null case a truly missing file; for the other texts the file is
        // then created anew.
        std::filesystem::remove(reduced);
        if (text) std::ofstream(reduced, std::ios::binary) << text;
        try {
            ReadRate(reduced);
            ADD_FAILURE() << "no rate read";
        } catch (const Notice& notice) {
            EXPECT_EQ(std::string(notice.what()), "消費税率が登録されていません: " + reduced.string());
        }
    }
    // The path that just gave three notices now yields a rate, so an earlier miss must not be
    // remembered.
    std::ofstream(reduced, std::ios::binary) << "8\r\n";
    EXPECT_DOUBLE_EQ(ReadRate(reduced), 0.08);
    std::filesystem::remove_all(dir);
}

// ---- running sums --------------------------------------------------------------------------------

const TaxRates kRates{0.1, 0.08};

TEST(TaxRuleSums, TheNetSumIsRoundedAfterEveryEntry) {
    SideSum sum;
    sum.add(1100, Rate::Standard, kRates);  // 999.99... rounds up, it is not cut
    EXPECT_EQ(sum.net(Rate::Standard), 1000);
    EXPECT_EQ(sum.taxPart(Rate::Standard), 100);

    SideSum five;
    for (int i = 0; i < 5; ++i) five.add(1005, Rate::Standard, kRates);
    EXPECT_EQ(five.net(Rate::Standard), 4570);  // 914 five times, not 5,025 / 1.1 = 4,568
    EXPECT_EQ(five.taxPart(Rate::Standard), 5025 - 4570);

    SideSum three;
    for (int i = 0; i < 3; ++i) three.add(105, Rate::Standard, kRates);
    // Each 105 nets to 95.45 and the running sum goes 95, 190, 285. The tax is what remains of the
    // gross, 315 - 285 = 30.
    EXPECT_EQ(three.net(Rate::Standard), 285);
    EXPECT_EQ(three.taxPart(Rate::Standard), 30);  // not the 29 of the rounded total

    SideSum reduced;
    reduced.add(1080, Rate::Reduced, kRates);
    EXPECT_EQ(reduced.net(Rate::Reduced), 1000);
    EXPECT_EQ(reduced.taxPart(Rate::Reduced), 80);
}

TEST(TaxRuleSums, HalvesGoToTheEvenTotal) {
    // At 20 percent an amount of 3 nets to 2.5, an exact half, which makes the tie rule visible:
    // the same two entries give 8 or 7 depending on their order.
    const TaxRates twenty{0.2, 0.08};
    SideSum sixThenThree;
    sixThenThree.add(6, Rate::Standard, twenty);  // 5
    sixThenThree.add(3, Rate::Standard, twenty);  // 5 + 2.5 = 7.5 gives 8
    EXPECT_EQ(sixThenThree.net(Rate::Standard), 8);
    SideSum threeThenSix;
    threeThenSix.add(3, Rate::Standard, twenty);  // 2.5 gives 2
    threeThenSix.add(6, Rate::Standard, twenty);  // 7
    EXPECT_EQ(threeThenSix.net(Rate::Standard), 7);
    // Net and tax still make up the gross amount.
    EXPECT_EQ(threeThenSix.net(Rate::Standard) + threeThenSix.taxPart(Rate::Standard), 9);

    SideSum halves;  // gross amounts with a fraction: 0.5 rounds to 0, and again
    halves.addGross(0.5);
    halves.addGross(0.5);
    EXPECT_EQ(halves.gross(), 0);
    // 1.5 becomes 2, then 3.5 becomes 4, whereas rounding once at the end would give 3.
    SideSum threeHalves;
    threeHalves.addGross(1.5);
    threeHalves.addGross(1.5);
    EXPECT_EQ(threeHalves.gross(), 4);
}

TEST(TaxRuleSums, TotalIsGrossPlusBothNetSums) {
    SideSum sum;
    sum.add(11000, Rate::Standard, kRates);
    sum.add(1080, Rate::Reduced, kRates);
    // Without a rate the amount goes in whole and counts towards gross(), which leaves out the
    // taxed entries; those are reported by taxedGross().
    sum.add(500, std::nullopt, kRates);
    sum.add(-1100, Rate::Standard, kRates);  // a return lowers the sums
    EXPECT_EQ(sum.gross(), 500);
    EXPECT_EQ(sum.net(Rate::Standard), 9000);
    EXPECT_EQ(sum.net(Rate::Reduced), 1000);
    // 500 + 9000 + 1000: the tax parts are not in the total.
    EXPECT_EQ(sum.total(), 10500);
    EXPECT_EQ(sum.taxPart(Rate::Standard), 900);
    EXPECT_EQ(sum.taxedGross(Rate::Standard), 9900);
}

TEST(TaxRuleSums, NetAndTaxAlwaysMakeUpTheGross) {
    // The fixed seed repeats the same amounts on every run, so a failing trial can be reproduced.
    std::mt19937 random(20240601);
    // Fifty entries of at most 3,000,000 reach 150,000,000, far inside the 32-bit range, so no add
    // can fail here.
    std::uniform_int_distribution<int> amount(-50000, 3000000);
    std::uniform_int_distribution<int> percent(0, 30);
    for (int trial = 0; trial < 200; ++trial) {
        // The second draw is halved as an integer before the division by 100.0, so 17 gives 8 and
        // then 0.08. Both rates can be zero, where net equals gross.
        const TaxRates rates{percent(random) / 100.0, percent(random) / 2 / 100.0};
        SideSum sum;
        // An independent exact sum per rate; RateIndex must return 0 or 1 to fit it.
        std::int64_t gross[2] = {0, 0};
        for (int i = 0; i < 50; ++i) {
            const Rate rate = i % 3 == 0 ? Rate::Reduced : Rate::Standard;
            const int a = amount(random);
            sum.add(a, rate, rates);
            gross[RateIndex(rate)] += a;
        }
        for (Rate rate : {Rate::Standard, Rate::Reduced})
            ASSERT_EQ(sum.net(rate) + sum.taxPart(rate), gross[RateIndex(rate)]) << "trial " << trial;
    }
}

TEST(TaxRuleSums, LeavingThe32BitRangeFails) {
    SideSum sum;
    sum.addGross(2147483647);
    EXPECT_THROW(sum.addGross(1), Failure);
    // The range is tested after rounding: -2147483648.4 lies below the lowest 32-bit value but
    // rounds onto it and is accepted.
    EXPECT_EQ(RoundedSum(-2147483647, -1.4), -2147483648);
    EXPECT_THROW(RoundedSum(-2147483647, -2.5), Failure);  // -2,147,483,650 by halves to even
    // A value this large has to be caught while still a double, because converting it to an
    // integer first would be undefined behaviour.
    EXPECT_THROW(RoundedSum(0, 1e300), Failure);
}

}  // namespace
}  // namespace qurel::books::tax
