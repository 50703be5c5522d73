#pragma once
// The month table of the monthly statements: what one month button of an edition's monthly income
// statement and month-end balance sheet changes. Every month runs the same two computations; a month
// is a row of this table and nothing more.
#include <span>
#include <string>

#include "accounts/edition.h"

namespace qurel::statements {

struct MonthlyMonth {
    int month;            // 1 to 12
    int bound;            // MonthEndBound: entries dated before it count
    std::string note;     // the income statement's NextPageNoteLabel text
    std::string prompt;   // the balance sheet's MonthPromptLabel text
    std::string carrier;  // the balance sheet's MonthProfitCarrier of the month
};

// The edition's twelve months, January first; empty for an edition whose month buttons are not in
// this table.
std::span<const MonthlyMonth> MonthlyMonths(Edition edition);

// The tax edition's months. The texts mix digit widths irregularly from month to month ("１月",
// "2月", "１0月", "1１月", "１2月"); they are the screen's own and kept as they are.
std::span<const MonthlyMonth> TaxMonthlyMonths();

}  // namespace qurel::statements
