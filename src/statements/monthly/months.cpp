#include "statements/monthly/months.h"

namespace qurel::statements {

std::span<const MonthlyMonth> MonthlyMonths(Edition edition) {
    return edition == Edition::Tax ? TaxMonthlyMonths() : NoTaxMonthlyMonths();
}

const StatementRecipe& MonthlyStatementRecipe(Edition edition) {
    static const StatementRecipe noTax{.dateRules = {{2, EntrySide::Debit, DateTest::Real}}};
    static const StatementRecipe tax{};
    return edition == Edition::NoTax ? noTax : tax;
}

}  // namespace qurel::statements
