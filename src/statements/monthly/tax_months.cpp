// The tax edition's month table.
#include <array>

#include "statements/monthly/months.h"

namespace qurel::statements {

namespace {

MonthlyMonth TaxMonth(int month, const char* note, const char* prompt) {
    return MonthOfEdition(books::Edition::Tax, month, note, prompt);
}

}  // namespace

std::span<const MonthlyMonth> TaxMonthlyMonths() {
    static const std::array<MonthlyMonth, 12> months = {
        // Form32_Command1_Click, Form33_Command2_Click
        TaxMonth(1, "１月の貸借対照表は次葉", "１月をクリックしてください"),
        // Form32_Command2_Click, Form33_Command3_Click
        TaxMonth(2, "2月の貸借対照表は次葉", "2月をクリックしてください"),
        // Form32_Command3_Click, Form33_Command4_Click
        TaxMonth(3, "3月の貸借対照表は次葉", "3月をクリックしてください"),
        // Form32_Command4_Click, Form33_Command5_Click
        TaxMonth(4, "4月の貸借対照表は次葉", "4月をクリックしてください"),
        // Form32_Command5_Click, Form33_Command6_Click
        TaxMonth(5, "5月の貸借対照表は次葉", "5月をクリックしてください"),
        // Form32_Command6_Click, Form33_Command7_Click
        TaxMonth(6, "6月の貸借対照表は次葉", "6月をクリックしてください"),
        // Form32_Command7_Click, Form33_Command8_Click
        TaxMonth(7, "7月の貸借対照表は次葉", "7月をクリックしてください"),
        // Form32_Command8_Click, Form33_Command9_Click
        TaxMonth(8, "8月の貸借対照表は次葉", "8月をクリックしてください"),
        // Form32_Command9_Click, Form33_Command10_Click
        TaxMonth(9, "9月の貸借対照表は次葉", "9月をクリックしてください"),
        // Form32_Command10_Click, Form33_Command11_Click
        TaxMonth(10, "10月の貸借対照表は次葉", "１0月をクリックしてください"),
        // Form32_Command11_Click, Form33_Command12_Click
        TaxMonth(11, "11月の貸借対照表は次葉", "1１月をクリックしてください"),
        // Form32_Command12_Click, Form33_Command13_Click
        TaxMonth(12, "12月の貸借対照表は次葉", "１2月をクリックしてください"),
    };
    return months;
}

}  // namespace qurel::statements
