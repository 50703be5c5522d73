/*
 * Fills in the deduction and the final income below a computed statement, with the amounts passing
 * through the table's cells as text. The income before the deduction must have been computed
 * first. Both checks on it come before the first write, and the final figure is formed from the
 * two cells read back.
 */
#include "books/engine/deduction.h"

#include <string>

#include "base/failure.h"
#include "books/numbers.h"
#include "books/engine/income_statement.h"

namespace qurel::books {

namespace {
constexpr double kSmallDeduction = 100000;
constexpr double kFullDeduction = 650000;
}  // namespace

void ApplyDeduction(CellTable& statement, int amountColumn, std::string_view chosenItem,
                    std::string_view computeCaption) {
    const std::string income = statement.text(kIncomeBeforeDeductionLine, amountColumn);
    if (income.empty())
        throw Notice("青色申告特別控除前所得金額（" + std::to_string(kIncomeBeforeDeductionLine) +
                     " 行目）がまだ計算されていません。先に金額表示の「" + std::string(computeCaption) +
                     "」を押してください");
    const auto value = ReadDouble(income);
    if (!value)
        throw Failure("青色申告特別控除前所得金額（" + std::to_string(kIncomeBeforeDeductionLine) +
                      " 行目）が数字ではありません: \"" + income + "\"");
    const double x = *value;

    std::string deduction;
    if (x < 0) {
        deduction = "0";
    } else if (x < kSmallDeduction) {
        // Tested before the list, so that a chosen 100,000 cannot exceed the income: 60,000 gives
        // a deduction of 60,000 and leaves 0.
        deduction = income;
    } else if (ToDouble(chosenItem) == kSmallDeduction) {
        deduction = "100,000";
    } else if (x >= kFullDeduction) {
        deduction = "650,000";
    } else {
        deduction = income;
    }
    statement.setText(kDeductionLine, amountColumn, deduction);
    const std::int32_t rest = CheckedSub(ReadAmountCell(statement, kIncomeBeforeDeductionLine, amountColumn),
                                         ReadAmountCell(statement, kDeductionLine, amountColumn));
    statement.setText(kIncomeLine, amountColumn, AmountText(rest));
}

void ClearDeduction(CellTable& statement, int amountColumn) {
    statement.setText(kDeductionLine, amountColumn, {});
    statement.setText(kIncomeLine, amountColumn, {});
}

}  // namespace qurel::books
