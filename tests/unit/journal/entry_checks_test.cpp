// The entry checks and the amount and description cells, as plain functions.
#include <gtest/gtest.h>

#include <string>

#include "journal/posting.h"

namespace qurel::journal {
namespace {

using enum EntryCheck;

TEST(EntryChecks, FirstFailingBoxWins) {
    struct Case {
        const char *date, *debit, *credit, *amount;
        EntryCheck result;
    };
    const Case cases[] = {
        {"", "", "", "", DateError},
        {"abc", "100", "700", "", DateError},  // the amount is not looked at
        {"110", "", "700", "5000", DebitCodeError},
        {"110", "100", "abc", "5000", CreditCodeError},
        {"110", "100", "700", "", AmountError},
        {"110", "100", "700", "5000", Ok},
        // Dates: real days only; February 29 counts, a fraction rounds before the test.
        {"229", "100", "700", "1", Ok},
        {"0110", "100", "700", "1", Ok},
        {"1231", "100", "700", "1", Ok},
        {" 110 ", "100", "700", "1", Ok},
        {"110.4", "100", "700", "1", Ok},
        {"230", "100", "700", "1", DateError},
        {"431", "100", "700", "1", DateError},
        {"1232", "100", "700", "1", DateError},
        {"1301", "100", "700", "1", DateError},
        {"100", "100", "700", "1", DateError},
        {"5", "100", "700", "1", DateError},
        {"0", "100", "700", "1", DateError},
        {"-110", "100", "700", "1", DateError},
        {"1399", "100", "700", "1", DateError},
        {"2147483648", "100", "700", "1", DateError},
        // Codes: one of the chart's codes, matched as a number.
        {"110", "100.0", "0700", "1", Ok},
        {"110", "1100", "260", "1", Ok},
        {"110", "100", "100", "1", Ok},  // the same code on both sides
        {"110", "99.5", "700", "1", DebitCodeError},
        {"110", "100.4", "700", "1", DebitCodeError},
        {"110", "340", "700", "1", DebitCodeError},
        {"110", "40000", "700", "1", DebitCodeError},
        {"110", "105", "700", "1", DebitCodeError},
        {"110", "１００", "700", "1", DebitCodeError},
        {"110", "100", "730", "1", CreditCodeError},
        {"110", "100", "1110", "1", CreditCodeError},
        {"110", "100", "-100", "1", CreditCodeError},
        // Amounts: any sign, commas, a fraction; the whole yen within 32 bits.
        {"110", "100", "700", "0", Ok},
        {"110", "100", "700", "-1200", Ok},
        {"110", "100", "700", "5,000", Ok},
        {"110", "100", "700", "1234.5", Ok},
        {"110", "100", "700", "2147483647", Ok},
        {"110", "100", "700", "-2147483648", Ok},
        {"110", "100", "700", "2147483648", AmountError},
        {"110", "100", "700", "2147483647.5", AmountError},
        {"110", "100", "700", "-2147483648.5", AmountError},
        {"110", "100", "700", "5e3", AmountError},
        {"110", "100", "700", ".", AmountError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " | " + c.debit + " | " + c.credit + " | " + c.amount);
        EXPECT_EQ(ValidateEntryInput({c.date, c.debit, c.credit, c.amount}), c.result);
    }
}

TEST(EntryChecks, Messages) {
    EXPECT_EQ(EntryCheckMessage(Ok), "");
    EXPECT_EQ(EntryCheckMessage(DateError), "日付エラーです");
    EXPECT_EQ(EntryCheckMessage(DebitCodeError), "借方コードエラーです");
    EXPECT_EQ(EntryCheckMessage(CreditCodeError), "貸方コードエラーです");
    EXPECT_EQ(EntryCheckMessage(AmountError), "金額エラーです");
}

// The amount format rounds half a yen away from zero.
TEST(EntryChecks, AmountRounding) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1234.4", 1234}, {"1234.5", 1235}, {"1235.5", 1236}, {"-1234.5", -1235}, {"0.5", 1},
        {"-0.4", 0},      {"1,080", 1080},  {"+7", 7},         {" 12 ", 12},
    };
    for (const auto& [text, yen] : cases) EXPECT_EQ(EntryAmount(text), yen) << text;
    EXPECT_EQ(EntryAmount(""), std::nullopt);
    EXPECT_EQ(EntryAmount("abc"), std::nullopt);
}

}  // namespace
}  // namespace qurel::journal
