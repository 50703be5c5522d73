#pragma once
// The default chart of accounts that a registry screen writes when it is created: the 25 rows of the
// balance-sheet registry and the 45 lines of the income-statement registry. One table serves both
// editions; where the editions differ, the entry says so.
//
// Names of two characters carry an ideographic space (U+3000) between them, as the registries show
// them ("現　金"); the names that postings write are the journal's own and live elsewhere.
#include <array>
#include <string_view>

#include "books/chart_geometry.h"

namespace qurel::accounts {

// The chart's shape and codes (books/chart_geometry.h).
using books::chart::AssetCodeOfRow;
using books::chart::kBalanceSheetRows;
using books::chart::kFirstRightCode;
using books::chart::kFirstStatementCode;
using books::chart::kIncomeStatementLines;
using books::chart::LineOfStatementCode;
using books::chart::RightCodeOfRow;
using books::chart::RowOfAssetCode;
using books::chart::RowOfRightCode;
using books::chart::StatementCodeOfLine;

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
