/*
 * Turns number texts into integers and doubles, writes yen amounts with commas, and does checked
 * arithmetic, rounding and month-and-day tests. A read tries the one-pass ReadPlainInteger first
 * and falls back to Parse for the looser forms. The Read functions give nothing for a text that is
 * no number or does not fit; the To functions pass that result through Required, which throws
 * instead. Integer reads and RoundHalfEven both send an exact half to the even neighbour, so a
 * text and a computed double round alike.
 */
#include "books/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "base/failure.h"

namespace qurel::books {

namespace {

// The parts of a number as typed; see ToInt32.
struct NumberText {
    bool negative = false;
    // Both views point into the text given to Parse, so that text must outlive them.
    std::string_view whole;     // digits and commas
    std::string_view fraction;  // digits after the decimal point
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Cuts the blanks at both ends, then takes a sign, the whole part and the fraction in that order.
// One of the two parts may be missing: "5." and ".5" are numbers, "." and "" are not. Commas need
// not stand at every third digit, so "1,23" reads as 123.
std::optional<NumberText> Parse(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);

    NumberText n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';

    std::size_t wholeStart = i;
    if (i < s.size() && IsDigit(s[i])) {
        ++i;
        while (i < s.size()) {
            if (IsDigit(s[i])) {
                ++i;
            } else if (s[i] == ',' && i + 1 < s.size() && IsDigit(s[i + 1])) {
                // The comma goes only together with the digit after it, so in "1,,2" or "1," the
                // whole part ends before the comma and the leftover text refuses the reading.
                i += 2;
            } else {
                break;
            }
        }
    }
    n.whole = s.substr(wholeStart, i - wholeStart);

    if (i < s.size() && s[i] == '.') {
        std::size_t fractionStart = ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        n.fraction = s.substr(fractionStart, i - fractionStart);
    }
    if (i != s.size() || (n.whole.empty() && n.fraction.empty())) return std::nullopt;
    return n;
}

// The form the program itself writes, read in one pass: an optional "-", then at most 15 digits with
// single commas between them ("431", "1,234", "-50,000"). Every such text reads as Parse would read
// it; anything else (blanks, a sign "+", a fraction, more digits) is left to Parse.
struct PlainInteger {
    bool negative;
    std::uint64_t magnitude;
};
std::optional<PlainInteger> ReadPlainInteger(std::string_view s) {
    const char* p = s.data();
    const char* const end = p + s.size();
    PlainInteger n{false, 0};
    if (p != end && *p == '-') n.negative = true, ++p;
    if (p == end || !IsDigit(*p)) return std::nullopt;
    int digits = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit <= 9) {
            // Beyond 15 digits the text is refused below; the product may wrap meanwhile (unsigned).
            n.magnitude = n.magnitude * 10 + digit;
            ++digits;
        } else if (*p != ',' || p + 1 == end || !IsDigit(p[1])) {
            return std::nullopt;
        }
    }
    // Leading zeros count as digits too, commas do not. Fifteen digits stay below the 10^15 limit
    // of ReadInteger and are exact in a double.
    if (digits > 15) return std::nullopt;
    return n;
}

// The rounded value; anything beyond 10^15 in size counts as out of every range here.
std::optional<std::int64_t> ReadInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    if (const auto plain = ReadPlainInteger(text)) {
        const auto magnitude = static_cast<std::int64_t>(plain->magnitude);
        const std::int64_t value = plain->negative ? -magnitude : magnitude;
        if (value < min || value > max) return std::nullopt;
        return value;
    }
    std::optional<NumberText> n = Parse(text);
    if (!n) return std::nullopt;

    constexpr std::uint64_t kLimit = 1'000'000'000'000'000ULL;
    std::uint64_t magnitude = 0;
    bool huge = false;
    for (char c : n->whole) {
        if (c == ',') continue;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Holding the magnitude at the limit keeps the next multiplication from wrapping; the flag
        // remembers that the held value is not the real one.
        if (magnitude > kLimit) {
            huge = true;
            magnitude = kLimit;
        }
    }
    // Rounds on the size before the sign goes on: "2.5" gives 2, "3.5" gives 4, "2.501" gives 3
    // because a digit other than 0 follows the 5, and "-2.5" gives -2.
    if (!n->fraction.empty()) {
        char first = n->fraction[0];
        bool up;
        if (first != '5') {
            up = first > '5';
        } else {
            bool beyondHalf = n->fraction.find_first_not_of('0', 1) != std::string_view::npos;
            up = beyondHalf || (magnitude % 2 == 1);
        }
        if (up) ++magnitude;
    }
    if (huge) return std::nullopt;
    std::int64_t value = static_cast<std::int64_t>(magnitude);
    if (n->negative) value = -value;
    // The range holds for the rounded value: as a 16-bit number "32767.4" fits, while "32767.5"
    // becomes 32768 and does not.
    if (value < min || value > max) return std::nullopt;
    return value;
}

template <class Integer>
std::optional<Integer> ReadIntegerOf(std::string_view text) {
    const auto value =
        ReadInteger(text, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    if (!value) return std::nullopt;
    return static_cast<Integer>(*value);
}

// A reading that must succeed: a text that reads as a number but gives nothing is out of range.
template <class Value>
Value Required(std::optional<Value> value, std::string_view text) {
    if (value) return *value;
    // Tells the two causes apart by form: for ToInt16, "40000" is a number out of range, "abc" is
    // no number.
    if (IsNumber(text)) throw Failure("値が範囲を超えています: \"" + std::string(text) + "\"");
    throw Failure("数値に変換できません: \"" + std::string(text) + "\"");
}

Failure Overflow() { return Failure("桁あふれです（金額が範囲を超えました）"); }

}  // namespace

// Judges the form alone, so a number too large for every reader here still counts as one.
bool IsNumber(std::string_view text) { return ReadPlainInteger(text) || Parse(text); }

std::optional<std::int16_t> ReadInt16(std::string_view text) { return ReadIntegerOf<std::int16_t>(text); }

std::optional<std::int32_t> ReadInt32(std::string_view text) { return ReadIntegerOf<std::int32_t>(text); }

std::optional<std::int64_t> ReadWholeNumber(std::string_view text) {
    constexpr std::int64_t kLimit = 1'000'000'000'000'000;
    return ReadInteger(text, -kLimit, kLimit);
}

std::optional<double> ReadDouble(std::string_view text) {
    if (const auto plain = ReadPlainInteger(text)) {
        const double value = static_cast<double>(plain->magnitude);  // exact: at most 15 digits
        return plain->negative ? -value : value;
    }
    std::optional<NumberText> n = Parse(text);
    if (!n) return std::nullopt;
    // The size includes the commas, so a text passing this test has 15 digits or fewer.
    if (n->fraction.empty() && n->whole.size() <= 15) {
        // A whole number of at most 15 digits is exact in a double: no conversion of the text needed.
        std::uint64_t magnitude = 0;
        for (char c : n->whole)
            if (c != ',') magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        const double value = static_cast<double>(magnitude);
        return n->negative ? -value : value;
    }
    // from_chars takes neither commas nor a plus sign, so the text is rebuilt without them; "
    // +1,234.5" becomes "1234.5" and ".5" becomes "0.5".
    std::string plain;
    plain.reserve(n->whole.size() + n->fraction.size() + 3);
    if (n->negative) plain.push_back('-');
    for (char c : n->whole)
        if (c != ',') plain.push_back(c);
    if (n->whole.empty()) plain.push_back('0');
    if (!n->fraction.empty()) {
        plain.push_back('.');
        plain += n->fraction;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is out of range.
        bool tiny = n->whole.find_first_not_of("0,") == std::string_view::npos;
        // A whole part with a digit other than 0 makes the size at least 1, so the failure can
        // only mean too large.
        if (!tiny) return std::nullopt;
        return n->negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::int16_t ToInt16(std::string_view text) { return Required(ReadInt16(text), text); }

std::int32_t ToInt32(std::string_view text) { return Required(ReadInt32(text), text); }

double ToDouble(std::string_view text) { return Required(ReadDouble(text), text); }

std::string AmountText(std::int64_t yen) {
    // Negating in unsigned arithmetic gives the right size even for the lowest 64-bit value, which
    // has no positive counterpart.
    std::uint64_t magnitude = yen < 0 ? 0 - static_cast<std::uint64_t>(yen) : static_cast<std::uint64_t>(yen);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (yen < 0) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to write are a multiple of three: 1234567 gets
        // one with six left and one with three left, "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string LedgerAmountText(std::int64_t yen) { return AmountText(yen); }

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    // The built-in reports the overflow instead of leaving it undefined as a plain signed addition
    // would.
    if (__builtin_add_overflow(a, b, &r)) throw Overflow();
    return r;
}

std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) throw Overflow();
    return r;
}

std::int32_t CheckedInt32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw Overflow();
    return static_cast<std::int32_t>(value);
}

// Infinities and NaN come back unchanged. Since floor goes downward, -2.5 has floor -3 and rest
// 0.5; -3 is odd, so the result is -2.
double RoundHalfEven(double value) {
    // Below 2^52 in size the cast toward zero is exact, so a whole number is found without floor.
    if (std::fabs(value) < 4503599627370496.0 && static_cast<double>(static_cast<std::int64_t>(value)) == value)
        return value;
    if (!std::isfinite(value)) return value;
    double floor = std::floor(value);
    double rest = value - floor;  // exact
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::int64_t RoundedInt64(double value) {
    const double rounded = RoundHalfEven(value);
    // The bounds lie just inside the 64-bit range, so the cast is defined; written as a negation,
    // the test also catches NaN, which fails every comparison.
    if (!(rounded > -9.2e18 && rounded < 9.2e18)) throw Overflow();
    return static_cast<std::int64_t>(rounded);
}

std::int32_t RoundedInt32(double value) { return CheckedInt32(RoundedInt64(value)); }

namespace {
// The month must be 1 to 12, as it indexes the table unchecked. February has 29 days because no
// year is known here.
int LastDay(int month) {
    static constexpr int days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1];
}
}  // namespace

int MonthEndBound(int month) {
    if (month < 1 || month > 12) throw ProgramError("MonthEndBound: month " + std::to_string(month));
    // The day is one past the month's longest, 30 for February and 31 for April, so IsRealDay
    // refuses it within that month.
    return MmddDate(month, LastDay(month) + 1);
}

bool IsRealDay(int mmdd) {
    if (mmdd <= 0) return false;
    int month = mmdd / 100, day = mmdd % 100;
    // The month is tested before LastDay uses it: 229 passes, 230 fails on the day, and 1301 fails
    // before the table is read.
    return month >= 1 && month <= 12 && day >= 1 && day <= LastDay(month);
}

}  // namespace qurel::books
