#include "statements/monthly/months.h"

namespace qurel::statements {

std::span<const MonthlyMonth> MonthlyMonths(Edition edition) {
    if (edition == Edition::Tax) return TaxMonthlyMonths();
    return {};
}

}  // namespace qurel::statements
