// The tax edition's month table.
#include <array>

#include "common/numbers.h"
#include "statements/monthly/forms.h"
#include "statements/monthly/months.h"

namespace qurel::statements {

namespace {

MonthlyMonth TaxMonth(int month, const char* note, const char* prompt) {
    return {month, MonthEndBound(month), note, prompt, MonthProfitCarrier(Edition::Tax, month)};
}

}  // namespace

std::span<const MonthlyMonth> TaxMonthlyMonths() {
    static const std::array<MonthlyMonth, 12> months = {
        TaxMonth(1, "１月の貸借対照表は次葉", "１月をクリックしてください"),
        TaxMonth(2, "2月の貸借対照表は次葉", "2月をクリックしてください"),
        TaxMonth(3, "3月の貸借対照表は次葉", "3月をクリックしてください"),
        TaxMonth(4, "4月の貸借対照表は次葉", "4月をクリックしてください"),
        TaxMonth(5, "5月の貸借対照表は次葉", "5月をクリックしてください"),
        TaxMonth(6, "6月の貸借対照表は次葉", "6月をクリックしてください"),
        TaxMonth(7, "7月の貸借対照表は次葉", "7月をクリックしてください"),
        TaxMonth(8, "8月の貸借対照表は次葉", "8月をクリックしてください"),
        TaxMonth(9, "9月の貸借対照表は次葉", "9月をクリックしてください"),
        TaxMonth(10, "10月の貸借対照表は次葉", "１0月をクリックしてください"),
        TaxMonth(11, "11月の貸借対照表は次葉", "1１月をクリックしてください"),
        TaxMonth(12, "12月の貸借対照表は次葉", "１2月をクリックしてください"),
    };
    return months;
}

}  // namespace qurel::statements
