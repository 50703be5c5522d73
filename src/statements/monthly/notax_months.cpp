// The no-tax edition's month table. The notes mix digit widths (half-width in February and March) and
// end in "へ" from March on.
#include <array>

#include "statements/monthly/months.h"

namespace qurel::statements {

namespace {

MonthlyMonth NoTaxMonth(int month, const char* note, const char* prompt) {
    return MonthOfEdition(books::Edition::NoTax, month, note, prompt);
}

}  // namespace

std::span<const MonthlyMonth> NoTaxMonthlyMonths() {
    static const std::array<MonthlyMonth, 12> months = {
        NoTaxMonth(1, "１月の貸借対照表は次葉", "１月をクリックしてください"),
        NoTaxMonth(2, "2月の貸借対照表は次葉", "２月をクリックしてください"),
        NoTaxMonth(3, "3月の貸借対照表は次葉へ", "３月をクリックしてください"),
        NoTaxMonth(4, "４月の貸借対照表は次葉へ", "４月をクリックしてください"),
        NoTaxMonth(5, "５月の貸借対照表は次葉へ", "５月をクリックしてください"),
        NoTaxMonth(6, "６月の貸借対照表は次葉へ", "６月をクリックしてください"),
        NoTaxMonth(7, "７月の貸借対照表は次葉へ", "７月をクリックしてください"),
        NoTaxMonth(8, "８月の貸借対照表は次葉へ", "８月をクリックしてください"),
        NoTaxMonth(9, "９月の貸借対照表は次葉へ", "９月をクリックしてください"),
        NoTaxMonth(10, "１０月の貸借対照表は次葉へ", "１０月をクリックしてください"),
        NoTaxMonth(11, "１１月の貸借対照表は次葉へ", "１１月をクリックしてください"),
        NoTaxMonth(12, "１２月の貸借対照表は次葉へ", "１２月をクリックしてください"),
    };
    return months;
}

}  // namespace qurel::statements
