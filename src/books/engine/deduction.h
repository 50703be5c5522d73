#pragma once
// The blue-return special deduction: lines 44 (青色申告特別控除額) and 45 (所得金額) of an annual
// income statement, from line 43 (the income before the deduction) and the amount chosen in the
// screen's list.
//
// The deduction is nothing for a loss, and otherwise the chosen amount limited to the income:
// - line 43 below 0: line 44 "0";
// - below 100,000: line 44 a copy of line 43's text (the list is not consulted);
// - otherwise, "100,000" chosen: "100,000";
// - otherwise (any other choice counts as 650,000): "650,000" when line 43 is at least 650,000, else a
//   copy of line 43's text.
// Line 45 is line 43 less line 44, as AmountText. Line 44 is written before line 45 is formed.
#include <string_view>

#include "base/cell_table.h"

namespace qurel::books {

// The list's items, in order.
inline constexpr std::string_view kDeductionItems[] = {"650,000", "100,000"};
inline constexpr int kDeductionLine = 44;
inline constexpr int kIncomeLine = 45;

// Fills lines 44 and 45 of the amount column for the chosen item. Line 43 empty or no number fails
// before anything is written; an empty line 43 says to press first the button that computes it,
// named by its caption (`computeCaption`).
void ApplyDeduction(CellTable& statement, int amountColumn, std::string_view chosenItem,
                    std::string_view computeCaption);

// Empties lines 44 and 45 of the amount column (no deduction chosen).
void ClearDeduction(CellTable& statement, int amountColumn);

}  // namespace qurel::books
