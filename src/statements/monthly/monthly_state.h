#pragma once
// What the monthly statement screens of an edition keep besides their controls, for the whole run:
// the month whose figures each of them shows, which its printout's title names.
#include <optional>

namespace qurel::statements {

struct MonthlyFiguresShown {
    // None: the screen shows no month's figures, as after a layout load or a month press that
    // stopped partway (its cells mix two months).
    std::optional<int> incomeStatement;
    std::optional<int> balanceSheet;
};

}  // namespace qurel::statements
