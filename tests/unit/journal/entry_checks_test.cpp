// The entry checks, the amount and description cells and the voucher-number rule, as plain functions.
#include <gtest/gtest.h>

#include <string>

#include "journal/posting.h"
#include "ui/grid.h"

namespace qurel::journal {
namespace {

TEST(EntryChecks, FirstFailingBoxWins) {
    struct Case {
        const char *date, *debit, *credit, *amount;
        std::int16_t result;
    };
    const Case cases[] = {
        {"", "", "", "", kDateError},
        {"abc", "100", "700", "", kDateError},  // the amount is not looked at
        {"110", "", "700", "5000", kDebitCodeError},
        {"110", "100", "abc", "5000", kCreditCodeError},
        {"110", "100", "700", "", kAmountError},
        {"110", "100", "700", "5000", kEntryOk},
        // Dates: real days only; February 29 counts, a fraction rounds before the test.
        {"229", "100", "700", "1", kEntryOk},
        {"0110", "100", "700", "1", kEntryOk},
        {"1231", "100", "700", "1", kEntryOk},
        {" 110 ", "100", "700", "1", kEntryOk},
        {"110.4", "100", "700", "1", kEntryOk},
        {"230", "100", "700", "1", kDateError},
        {"431", "100", "700", "1", kDateError},
        {"1232", "100", "700", "1", kDateError},
        {"1301", "100", "700", "1", kDateError},
        {"100", "100", "700", "1", kDateError},
        {"5", "100", "700", "1", kDateError},
        {"0", "100", "700", "1", kDateError},
        {"-110", "100", "700", "1", kDateError},
        {"1399", "100", "700", "1", kDateError},
        {"2147483648", "100", "700", "1", kDateError},
        // Codes: one of the chart's codes, matched as a number.
        {"110", "100.0", "0700", "1", kEntryOk},
        {"110", "1100", "260", "1", kEntryOk},
        {"110", "100", "100", "1", kEntryOk},  // the same code on both sides
        {"110", "99.5", "700", "1", kDebitCodeError},
        {"110", "100.4", "700", "1", kDebitCodeError},
        {"110", "340", "700", "1", kDebitCodeError},
        {"110", "40000", "700", "1", kDebitCodeError},
        {"110", "105", "700", "1", kDebitCodeError},
        {"110", "１００", "700", "1", kDebitCodeError},
        {"110", "100", "730", "1", kCreditCodeError},
        {"110", "100", "1110", "1", kCreditCodeError},
        {"110", "100", "-100", "1", kCreditCodeError},
        // Amounts: any sign, commas, a fraction; the whole yen within 32 bits.
        {"110", "100", "700", "0", kEntryOk},
        {"110", "100", "700", "-1200", kEntryOk},
        {"110", "100", "700", "5,000", kEntryOk},
        {"110", "100", "700", "1234.5", kEntryOk},
        {"110", "100", "700", "2147483647", kEntryOk},
        {"110", "100", "700", "-2147483648", kEntryOk},
        {"110", "100", "700", "2147483648", kAmountError},
        {"110", "100", "700", "2147483647.5", kAmountError},
        {"110", "100", "700", "-2147483648.5", kAmountError},
        {"110", "100", "700", "5e3", kAmountError},
        {"110", "100", "700", ".", kAmountError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " | " + c.debit + " | " + c.credit + " | " + c.amount);
        EXPECT_EQ(ValidateEntryInput({c.date, c.debit, c.credit, c.amount}), c.result);
    }
}

TEST(EntryChecks, Messages) {
    EXPECT_EQ(EntryCheckMessage(kEntryOk), "");
    EXPECT_EQ(EntryCheckMessage(kDateError), "日付エラーです");
    EXPECT_EQ(EntryCheckMessage(kDebitCodeError), "借方コードエラーです");
    EXPECT_EQ(EntryCheckMessage(kCreditCodeError), "貸方コードエラーです");
    EXPECT_EQ(EntryCheckMessage(kAmountError), "金額エラーです");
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

// The next new voucher number: the counter as a whole number (1 when it names no journal row: none,
// below 1 or beyond 5999), raised to one past the last row that holds an entry when that row lies at
// or beyond it.
TEST(VoucherNumbers, CounterAgainstTheJournal) {
    ui::Grid empty(6000, 8);
    ui::Grid used(6000, 8);
    for (int row : {1, 2, 3, 5}) used.setText(row, 0, std::to_string(row));
    used.setText(7, 7, "摘要だけの行");  // any cell makes an entry
    struct Case {
        const char* counter;
        int onEmpty, onUsed;
    };
    const Case cases[] = {
        {"", 1, 8},     {"abc", 1, 8},   {"0", 1, 8},       {"-5", 1, 8},     {"1", 1, 8},
        {"4", 4, 8},    {"7", 7, 8},     {"8", 8, 8},       {"12", 12, 12},   {" 12 ", 12, 12},
        {"11.5", 12, 12}, {"5999", 5999, 5999}, {"6000", 1, 8},   {"99999", 1, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextVoucherNumber(c.counter, empty), c.onEmpty) << c.counter;
        EXPECT_EQ(NextVoucherNumber(c.counter, used), c.onUsed) << c.counter;
    }
    EXPECT_EQ(LastEntryRow(empty), 0);
    EXPECT_EQ(LastEntryRow(used), 7);
    EXPECT_FALSE(RowHoldsEntry(used, 6));
    used.setText(5999, 3, "現金");
    EXPECT_EQ(NextVoucherNumber("1", used), 6000);  // only an entry in the last row makes the journal full
    EXPECT_EQ(NextVoucherNumber("99999", used), 6000);
}

}  // namespace
}  // namespace qurel::journal
