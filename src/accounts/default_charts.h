#pragma once
// The default chart of accounts that a registry screen writes when it is created: the 25 rows of the
// balance-sheet registry and the 45 lines of the income-statement registry. One table serves both
// editions; where the editions differ, the entry says so.
//
// Names of two characters carry an ideographic space (U+3000) between them, as the registries show
// them ("現　金"); the names that postings write are the journal's own and live elsewhere.
#include <array>
#include <string_view>

namespace qurel::accounts {

inline constexpr int kBalanceSheetRows = 25;     // rows 1 to 25 of the grid; row 25 holds the totals
inline constexpr int kIncomeStatementLines = 45;  // lines 1 to 45 of the grid

// Codes of balance-sheet row r (1 to 25) and of income-statement line n (1 to 45).
constexpr int AssetCodeOfRow(int row) { return 90 + 10 * row; }
constexpr int RightCodeOfRow(int row) { return 390 + 10 * row; }
constexpr int StatementCodeOfLine(int line) { return 690 + 10 * line; }
// And back: the row or line that carries a code (meaningful for the codes of that kind only).
constexpr int RowOfAssetCode(int code) { return (code - 90) / 10; }
constexpr int RowOfRightCode(int code) { return (code - 390) / 10; }
constexpr int LineOfStatementCode(int code) { return (code - 690) / 10; }
// The first liability/capital code and the first income-statement code.
inline constexpr int kFirstRightCode = 400;
inline constexpr int kFirstStatementCode = 700;

// One side of a balance-sheet row. An empty name marks an account the user names (its name cell
// starts empty). The class is the tax edition's default; empty means none is written.
struct BalanceSheetSide {
    std::string_view name;
    std::string_view taxClass;
    bool presetZero = false;  // the opening-balance cell starts as "0"
};

struct BalanceSheetChartRow {
    BalanceSheetSide asset;
    BalanceSheetSide right;  // liability or capital
};

// Index r - 1 holds row r. The suspense tax accounts (rows 17 and 7) are user-named in the no-tax
// edition; kSuspenseTaxAccounts gives their fixed names in the tax edition.
extern const std::array<BalanceSheetChartRow, kBalanceSheetRows> kBalanceSheetChart;

// The tax edition's fixed suspense consumption-tax accounts.
struct SuspenseTaxAccount {
    int row;
    bool assetSide;
    std::string_view name;
};
extern const std::array<SuspenseTaxAccount, 2> kSuspenseTaxAccounts;

enum class LineKind { Account, Free, Computed };

// One line of the income statement. An empty caption marks a free line. taxCaption is the tax
// edition's caption where it differs (empty: the same). The class is the tax edition's default.
struct IncomeStatementChartLine {
    LineKind kind;
    std::string_view caption;
    std::string_view taxCaption;
    std::string_view taxClass;
};

// Index n - 1 holds line n.
extern const std::array<IncomeStatementChartLine, kIncomeStatementLines> kIncomeStatementChart;

// The default tax classes a registry offers, in list order.
inline constexpr std::array<std::string_view, 4> kRegistryTaxClasses = {"課税", "非課税", "免税", "不課税"};

}  // namespace qurel::accounts
