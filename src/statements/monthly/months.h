#pragma once
// The month table of the monthly statements: what one month button of an edition's monthly income
// statement and month-end balance sheet changes. Every month runs the same two computations; a month
// is a row of this table and nothing more.
#include <span>
#include <string>

#include "books/edition.h"
#include "books/engine/income_statement.h"

namespace qurel::statements {

// A label of one screen, as `Form5.Label4` names it.
struct ScreenLabel {
    std::string form, label;
    friend bool operator==(const ScreenLabel&, const ScreenLabel&) = default;
};

struct MonthlyMonth {
    int month;                // 1 to 12
    int bound;                // MonthEndBound: entries dated before it count
    ScreenLabel noteLabel;    // NextPageNoteLabel on the income statement (`Form5.Label4`)
    std::string note;         // the text the month writes there
    ScreenLabel promptLabel;  // MonthPromptLabel on the balance sheet (`Form12.Label14`)
    std::string prompt;       // the text the month writes there
    ScreenLabel carrier;      // MonthProfitCarrier on the balance sheet (March's is `Form12.Label4`)
};

// A month of an edition's table: its texts as given, its bound the one month-end rule of both editions
// (MonthEndBound: a 30-day month ends at day 31, February at day 30), its labels those of the edition's
// monthly screens.
MonthlyMonth MonthOfEdition(books::Edition edition, int month, const char* note, const char* prompt);

// The edition's twelve months, January first.
std::span<const MonthlyMonth> MonthlyMonths(books::Edition edition);

// What the edition's monthly income statement changes of the common statement table: in both
// editions lines 1, 2, 3 and 34 to 36 run their credit pass first; in the no-tax edition the debit pass
// of line 2 also reads the date as a double, counting it when it is at most B - 1 (a date beyond 16
// bits, which only a journal edited outside the program holds, is compared by value there; every other
// pass fails on it).
const books::StatementRecipe& MonthlyStatementRecipe(books::Edition edition);

// The no-tax edition's months (Form5 and Form12): Form5's note Label4, Form12's carriers Label2 to
// Label13 (March's is Form12's Label4) and prompt Label14.
std::span<const MonthlyMonth> NoTaxMonthlyMonths();

// The tax edition's months. The texts mix digit widths irregularly from month to month ("１月",
// "2月", "１0月", "1１月", "１2月"); they are the screen's own and kept as they are.
std::span<const MonthlyMonth> TaxMonthlyMonths();

}  // namespace qurel::statements
