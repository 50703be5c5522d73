#pragma once
// What the monthly statement screens of an edition keep besides their controls, for the whole run:
// the month whose figures each of them shows, which its printout's title names.
#include <optional>

#include "books/edition.h"
#include "screens/system.h"

namespace qurel::statements {

struct MonthlyFiguresShown {
    // None: the screen shows no month's figures, as after a layout load or a month press that
    // stopped partway (its cells mix two months).
    std::optional<int> incomeStatement;
    std::optional<int> balanceSheet;
};

// The months whose figures an edition's monthly statement screens show; the system holds them for the
// whole run.
inline MonthlyFiguresShown& MonthlyFiguresOf(System& system, books::Edition edition) {
    struct BothEditions {
        MonthlyFiguresShown noTax, tax;
    };
    auto& shown = system.state<BothEditions>();
    return edition == books::Edition::Tax ? shown.tax : shown.noTax;
}

}  // namespace qurel::statements
