/*
 * Checks how number text becomes integers and doubles, how amounts are written back as text, and
 * how checked arithmetic, half-even rounding and month-and-day numbers behave at their limits.
 * Each test walks a table of inputs and expected results. The integer tables are built with V, Bad
 * and Range and go through Check, which holds the throwing conversion, the optional reading and
 * IsNumber to one expected outcome. The table of common cases is shared by the 16-bit, 32-bit and
 * whole-number tests, so its values must fit the narrowest of them.
 */
#include "books/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "base/failure.h"

namespace qurel::books {
namespace {

// OutOfRange is still a number: the conversion throws and the reading gives nothing, yet IsNumber
// accepts the text. NotANumber fails all three.
enum class Outcome { Value, NotANumber, OutOfRange };

// The value is compared only when the outcome is Value; the other outcomes leave it 0.
struct IntCase {
    std::string text;
    Outcome outcome;
    std::int32_t value = 0;
};

IntCase V(std::string text, std::int32_t value) { return {std::move(text), Outcome::Value, value}; }
IntCase Bad(std::string text) { return {std::move(text), Outcome::NotANumber, 0}; }
IntCase Range(std::string text) { return {std::move(text), Outcome::OutOfRange, 0}; }

// Calls convert and checks the value or the failure's text; the reading gives the same value, or
// nothing where the conversion fails, and the text counts as a number unless it is refused as none.
template <class Convert, class Read>
void Check(const IntCase& c, Convert convert, Read read) {
    SCOPED_TRACE("input \"" + c.text + "\"");
    const auto reading = read(c.text);
    EXPECT_EQ(reading.has_value(), c.outcome == Outcome::Value);
    if (reading) {
        EXPECT_EQ(*reading, c.value);
    }
    EXPECT_EQ(IsNumber(c.text), c.outcome != Outcome::NotANumber);
    try {
        auto value = convert(c.text);
        // Reached only when the conversion returned, so a case that should have failed is reported
        // here together with the value it gave.
        EXPECT_EQ(c.outcome, Outcome::Value) << "gave " << value;
        EXPECT_EQ(value, c.value);
    } catch (const Failure& f) {
        // The message must quote the input untrimmed: three blanks appear as three blanks between
        // the quotes.
        const std::string quoted = "\"" + c.text + "\"";
        if (c.outcome == Outcome::NotANumber)
            EXPECT_EQ(std::string(f.what()), "数値に変換できません: " + quoted);
        else if (c.outcome == Outcome::OutOfRange)
            EXPECT_EQ(std::string(f.what()), "値が範囲を超えています: " + quoted);
        else
            ADD_FAILURE() << "failed: " << f.what();
    }
}

// What both integer conversions accept and refuse alike.
const IntCase kCommonCases[] = {
    V("0", 0), V("7", 7), V("-7", -7), V("+7", 7), V("007", 7), V("-0", 0),
    V("  12  ", 12), V("\t12\t", 12), V(" -12 ", -12),
    V("1,000", 1000), V("1,2,3", 123), V("-1,234", -1234),
    V("2.5", 2), V("3.5", 4), V("-2.5", -2), V("-3.5", -4), V("0.5", 0), V("1.5", 2),
    V("2.4999", 2), V("2.5001", 3), V("2.50000", 2), V("2.6", 3), V("-0.4", 0),
    V(".5", 0), V(".6", 1), V("5.", 5), V("1,000.5", 1000),
    Bad(""), Bad("   "), Bad("abc"), Bad("12a"), Bad("a12"), Bad("1e3"), Bad("0x10"),
    Bad("１２"), Bad("--1"), Bad("+-1"), Bad("1-"), Bad("- 1"), Bad("1 000"), Bad(","), Bad("."),
    Bad("+"), Bad("-"), Bad(",100"), Bad("100,"), Bad("1,,000"), Bad("1.000,5"), Bad("1.2.3"),
    Bad("1.5,"), Bad("\u30001"), Bad("1\u3000"),
};

TEST(Numbers, ToInt16) {
    for (const auto& c : kCommonCases) Check(c, ToInt16, ReadInt16);
    // The range applies to the rounded value, and ties go to the even neighbour. So 32767.4
    // becomes 32767 and fits, 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768
    // and still fits.
    const IntCase cases[] = {
        V("32767", 32767), V("-32768", -32768), V("32767.4", 32767), V("-32768.5", -32768),
        V("32766.5", 32766), V("32,767", 32767),
        Range("32768"), Range("32767.5"), Range("-32769"), Range("-32768.6"), Range("99999"),
        Range("99999999999999999999999999"),
    };
    for (const auto& c : cases) Check(c, ToInt16, ReadInt16);
}

TEST(Numbers, ToInt32) {
    for (const auto& c : kCommonCases) Check(c, ToInt32, ReadInt32);
    // The same edge at 32 bits: a fraction of .49 rounds down to the maximum, and .5 ties up to
    // the even 2147483648, one too many.
    const IntCase cases[] = {
        V("2147483647", 2147483647), V("-2147483648", std::numeric_limits<std::int32_t>::min()),
        V("2,147,483,647.49", 2147483647), V("99999", 99999), V("1,234,567", 1234567),
        Range("2147483648"), Range("2147483647.5"), Range("-2147483649"), Range("9999999999999999999999"),
    };
    for (const auto& c : cases) Check(c, ToInt32, ReadInt32);
}

// The whole-number reading without the 32-bit range rounds alike, on the text however long its
// fraction, and stops at 10^15 in size.
TEST(Numbers, ReadWholeNumber) {
    for (const auto& c : kCommonCases) {
        // Check is not used because there is no throwing conversion to compare with. No common
        // case is OutOfRange, so a missing value here means the text is no number.
        SCOPED_TRACE(c.text);
        const auto value = ReadWholeNumber(c.text);
        EXPECT_EQ(value.has_value(), c.outcome == Outcome::Value);
        if (value) {
            EXPECT_EQ(*value, c.value);
        }
    }
    // The long fractions fail if the text passes through a double first: 1.4999999999999999 would
    // become exactly 1.5 and round to 2, and 0.5000000000000000001 would become 0.5 and round to
    // 0. The limit of 10^15 is itself accepted, also when rounding reaches it, as from
    // 999999999999999.5.
    const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
        {"2147483648", 2147483648}, {"-2,500,000,000.5", -2500000000}, {"1.4999999999999999", 1},
        {"0.5000000000000000001", 1}, {"-1.4999999999999999", -1}, {"999999999999999.5", 1000000000000000},
        {"1000000000000000", 1000000000000000}, {"-1,000,000,000,000,000", -1000000000000000},
        {"1000000000000001", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ReadWholeNumber(text), value) << text;
}

TEST(Numbers, ToDouble) {
    const std::pair<std::string, double> values[] = {
        {"8", 8.0}, {" 10 ", 10.0}, {"-2.5", -2.5}, {"+0.08", 0.08}, {"1,234.5", 1234.5},
        {".5", 0.5}, {"5.", 5.0}, {"0", 0.0}, {"-50,000", -50000.0},
        {"999,999,999,999,999", 999999999999999.0}, {"1234567890123456", 1234567890123456.0},
    };
    for (const auto& [text, value] : values) {
        EXPECT_DOUBLE_EQ(ToDouble(text), value) << text;
        EXPECT_EQ(ReadDouble(text), value) << text;
    }
    // Exponents, inf and nan are forms that strtod would accept, but they are refused here.
    for (const char* text : {"", "abc", "1e3", "8%", "１０", "--1", ",", ".", "inf", "nan"}) {
        EXPECT_THROW(ToDouble(text), Failure) << text;
        EXPECT_EQ(ReadDouble(text), std::nullopt) << text;
        EXPECT_FALSE(IsNumber(text)) << text;
    }
    // 10^400 lies beyond the largest double, about 1.8 * 10^308, so it has no value but still
    // counts as a number.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_THROW(ToDouble(huge), Failure);
    EXPECT_EQ(ReadDouble(huge), std::nullopt);
    EXPECT_TRUE(IsNumber(huge));
    EXPECT_EQ(ReadDouble("0." + std::string(400, '0') + "1"), 0.0);  // too small to hold is zero
}

TEST(Numbers, AmountText) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-1200, "-1,200"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
        {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [yen, text] : cases) {
        EXPECT_EQ(AmountText(yen), text);
        EXPECT_EQ(LedgerAmountText(yen), text);
        // Only amounts within 32 bits can make the round trip; the 64-bit minimum is checked as
        // text alone. That minimum has no positive counterpart in 64 bits, so simply negating it
        // before writing the digits would overflow.
        if (yen >= std::numeric_limits<std::int32_t>::min() && yen <= std::numeric_limits<std::int32_t>::max()) {
            EXPECT_EQ(ToInt32(text), yen) << "the cell text converts back";
        }
    }
}

TEST(Numbers, CheckedArithmetic) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(CheckedAdd(max - 1, 1), max);
    // Operands at opposite ends are fine, since only the result has to fit.
    EXPECT_EQ(CheckedAdd(min, max), -1);
    EXPECT_EQ(CheckedSub(min + 1, 1), min);
    EXPECT_EQ(CheckedInt32(min), min);
    EXPECT_EQ(CheckedInt32(max), max);

    // A call that returns normally is a failure too, so a missing range check cannot pass
    // unnoticed.
    const auto overflow = [](auto f) {
        try {
            f();
            ADD_FAILURE() << "no overflow";
        } catch (const Failure& e) {
            EXPECT_STREQ(e.what(), "桁あふれです（金額が範囲を超えました）");
        }
    };
    overflow([&] { CheckedAdd(max, 1); });
    overflow([&] { CheckedAdd(min, -1); });
    overflow([&] { CheckedSub(min, 1); });
    // 0 - min is 2147483648, one above the maximum.
    overflow([&] { CheckedSub(0, min); });
    // Widened before adding, because max + 1 in 32 bits would already overflow in the test itself.
    overflow([&] { CheckedInt32(std::int64_t{max} + 1); });
    overflow([&] { CheckedInt32(std::int64_t{min} - 1); });
}

TEST(Numbers, RoundHalfEven) {
    // 4503599627370497 is 2^52 + 1, where neighbouring doubles lie 1 apart; adding 0.5 and taking
    // the floor would move it to the next even number. For -0.5 the sign of the zero is not
    // checked, as -0.0 equals 0.
    const std::pair<double, double> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {7, 7}, {-7, -7},
        {1000.0 / 1.1, 909}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(Numbers, MonthEndBound) {
    // Each bound is month * 100 plus one more than the month's last day: January gives 100 + 32 =
    // 132. February counts 29 days, hence 230.
    const int standard[12] = {132, 230, 332, 431, 532, 631, 732, 832, 931, 1032, 1131, 1232};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthEndBound(m), standard[m - 1]) << m;
    for (int m : {0, 13, -1}) EXPECT_THROW(MonthEndBound(m), ProgramError) << m;
    EXPECT_EQ(MmddDate(1, 10), 110);
    EXPECT_EQ(MmddDate(12, 31), 1231);
}

TEST(Numbers, IsRealDay) {
    // 229 is accepted because the number carries no year to rule it out.
    for (int d : {101, 110, 131, 201, 228, 229, 331, 430, 531, 630, 731, 831, 930, 1031, 1130, 1231})
        EXPECT_TRUE(IsRealDay(d)) << d;
    // 5 has month 0, 100 has day 0, and 10101 would need month 101.
    for (int d : {0, -101, 5, 100, 132, 200, 230, 431, 631, 931, 1131, 1232, 1301, 1399, 10101})
        EXPECT_FALSE(IsRealDay(d)) << d;
}

}  // namespace
}  // namespace qurel::books
