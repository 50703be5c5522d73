#pragma once
// Numbers held as text in cells and boxes: conversion, the amount format, checked yen arithmetic
// and the month-and-day dates of the journal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qurel::books {

// Text to number, the one rule for every text that the program reads as a number. Accepted:
// half-width blanks and TABs around; an optional sign (+ or -); the whole part in ASCII digits, where
// a comma may stand between any two digits ("1,234,567"); an optional decimal point and fraction
// (".5" and "5." are numbers). Anything else (empty, letters, exponents, full-width digits, "--1",
// "1-", ",", ".") is no number.
bool IsNumber(std::string_view text);

// The value of a number text; nothing when the text is no number or the value is outside the type's
// range. The integer readings round a fraction to the nearest whole number, halves to even ("2.5"
// gives 2, "3.5" gives 4, "-2.5" gives -2), and check the range after rounding ("32767.4" gives
// 32767); the double reading does not round.
std::optional<std::int16_t> ReadInt16(std::string_view text);
std::optional<std::int32_t> ReadInt32(std::string_view text);
std::optional<double> ReadDouble(std::string_view text);
// The same rounding without the 32-bit range, for an amount whose own range is checked later: nothing
// beyond 10^15 in size (every such whole number is exact in a double too).
std::optional<std::int64_t> ReadWholeNumber(std::string_view text);

// The same readings where the text must be a number: no number throws Failure
// "数値に変換できません: "..."", a value outside the type's range Failure
// "値が範囲を超えています: "..."".
std::int16_t ToInt16(std::string_view text);
std::int32_t ToInt32(std::string_view text);
double ToDouble(std::string_view text);

// An amount of yen in the cell format "##,###,##0": groups of three digits separated by commas,
// "0" for zero, a leading "-" for negatives ("-1,234,567").
std::string AmountText(std::int64_t yen);
// The ledgers' balance format "###,###,##0"; for every amount it gives the same text as AmountText.
std::string LedgerAmountText(std::int64_t yen);

// Yen sums are signed 32-bit; leaving the range throws Failure "桁あふれです（金額が範囲を超えました）".
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
std::int32_t CheckedSub(std::int32_t a, std::int32_t b);
std::int32_t CheckedInt32(std::int64_t value);

// To the nearest whole number, halves to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double RoundHalfEven(double value);
// A double rounded by RoundHalfEven as a signed 32-bit or 64-bit whole number; outside the type's
// range (or not finite) it is the overflow failure.
std::int32_t RoundedInt32(double value);
std::int64_t RoundedInt64(double value);

// A journal date: month x 100 + day (January 10 is 110).
constexpr int MmddDate(int month, int day) { return month * 100 + day; }

// The exclusive date limit of the month: 132, 230, 332, 431, 532, 631, 732, 832, 931, 1032, 1131,
// 1232 (February's includes the 29th). A month outside 1 to 12 throws ProgramError.
int MonthEndBound(int month);

// Whether the date names a day of the calendar: month 1 to 12, day 1 to the month's last (229 counts).
bool IsRealDay(int mmdd);

}  // namespace qurel::books
