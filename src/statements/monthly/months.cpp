#include "statements/monthly/months.h"

namespace qurel::statements {

std::span<const MonthlyMonth> MonthlyMonths(Edition edition) {
    return edition == Edition::Tax ? TaxMonthlyMonths() : NoTaxMonthlyMonths();
}

const StatementRecipe& MonthlyStatementRecipe(Edition edition) {
    // The no-tax statement's debit pass of line 2 reads the date as a double, at most B - 1.
    static const StatementRecipe noTax = Recipe({{.line = 2, .debitDates = DateTest::Real}});
    static const StatementRecipe tax;
    return edition == Edition::NoTax ? noTax : tax;
}

}  // namespace qurel::statements
