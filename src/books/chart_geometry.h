#pragma once
// The shape that every registry, statement and balance sheet of both editions shares, declared once:
// the 25 balance-sheet rows (24 account rows and the totals row) and the 45 income-statement lines (43
// that a statement computes and the two of the blue-return deduction), and the code that each row or
// line carries in the default chart.
namespace qurel::books::chart {

inline constexpr int kBalanceSheetRows = 25;         // rows 1 to 25 of the table; row 25 holds the totals
inline constexpr int kBalanceSheetAccountRows = 24;  // rows 1 to 24 hold accounts
inline constexpr int kIncomeStatementLines = 45;     // lines 1 to 45 of the table
inline constexpr int kComputedStatementLines = 43;   // lines 1 to 43; 44 and 45 are the deduction's

// The two sides of a balance-sheet row: the asset side and the liability and capital ("right") side.
enum class Side { Asset, Right };

// Codes of balance-sheet row r (1 to 25) and of income-statement line n (1 to 45).
constexpr int AssetCodeOfRow(int row) { return 90 + 10 * row; }
constexpr int RightCodeOfRow(int row) { return 390 + 10 * row; }
constexpr int StatementCodeOfLine(int line) { return 690 + 10 * line; }
// And back: the row or line that carries a code (meaningful for the codes of that kind only).
constexpr int RowOfAssetCode(int code) { return (code - 90) / 10; }
constexpr int RowOfRightCode(int code) { return (code - 390) / 10; }
constexpr int LineOfStatementCode(int code) { return (code - 690) / 10; }
// The first code of each kind.
inline constexpr int kFirstAssetCode = AssetCodeOfRow(1);
inline constexpr int kFirstRightCode = RightCodeOfRow(1);
inline constexpr int kFirstStatementCode = StatementCodeOfLine(1);
// The last code of each side of the balance sheet: its totals row's (340, 640).
inline constexpr int kLastAssetCode = AssetCodeOfRow(kBalanceSheetRows);
inline constexpr int kLastRightCode = RightCodeOfRow(kBalanceSheetRows);

// The balance-sheet rows of the accounts that the sheets and registries treat by a rule of their own,
// by the code the default chart gives each.
inline constexpr int kInputTaxRow = RowOfAssetCode(260);            // 仮払消費税 (the tax edition's suspense account)
inline constexpr int kOwnerDrawingsRow = RowOfAssetCode(330);       // 事業主貸, the last asset account row
inline constexpr int kOutputTaxRow = RowOfRightCode(460);           // 仮受消費税 (the tax edition's suspense account)
inline constexpr int kOwnerContributionsRow = RowOfRightCode(610);  // 事業主借
inline constexpr int kProfitCarryRow = RowOfRightCode(630);         // the income carried from the statement
static_assert(kOwnerDrawingsRow == kBalanceSheetAccountRows && kProfitCarryRow == kBalanceSheetAccountRows,
              "事業主貸 and the carried income close their sides, just above the totals");

}  // namespace qurel::books::chart
