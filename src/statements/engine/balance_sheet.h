#pragma once
// The balance sheet of both editions: the row table per edition and its computation, shared by the
// annual and the month-end balance sheets.
//
// A balance-sheet grid holds the 24 BalanceSheetRows and the totals row 25, an asset side and a
// liability/capital ("right") side, each with its code, name and balance columns (the tax edition has
// a hidden class column on each side, which is never read). A computation walks the edition's steps
// in order; each step forms one row's closing balance and writes it before the next begins:
// - an account row: its opening balance (where the row has one) plus the account's side totals, asset
//   rows O + D - C, right rows O + C - D, each addition checked. The account is the text of the row's
//   code cell (journal_sums.h); in the tax edition a side counts by the tax rule, so the assets shown
//   net of tax (rows 11 to 15 and 18 to 23) take tax-exclusive totals and their tax goes to 仮払消費税;
// - 仮払消費税 (tax edition, asset row 17) and 仮受消費税 (right row 7): their opening balance, the
//   sides posted to 260 or 460 directly, and the tax parts of every journal side by the tax rule:
//       仮払消費税 = O + DS - CS + D260 - C260 + DR - CR
//       仮受消費税 = O + CS - DS + C460 - D460 + CR - DR
//   where DS, CS, DR, CR are the tax parts at the standard (S) and reduced (R) rate of the debit and
//   credit sides whose tax goes to that account. These rows select their entries by the fixed codes,
//   not by their code cells;
// - right row 24: the income before the blue-return special deduction, the carried text copied as it
//   is (the annual statement's line 43, a month's MonthProfitCarrier);
// - the totals: rows 1 to 24 of each side read back as whole numbers and added, asset side first.
// Before a step forms its row, the step empties its row's balance cell where the table says so, so a
// computation abandoned in a row leaves the rows before it with their new balances, that row's cell
// empty (or as it was, where the table says so) and everything after it as it was. The totals are not
// compared.
//
// With balanced opening balances and a journal whose entries balance, both totals agree in both
// editions: every side of every entry is counted once, on its account or, for a tax part, on the
// suspense account.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/account_chart.h"
#include "accounts/edition.h"
#include "common/tax_rule.h"
#include "statements/engine/journal_sums.h"
#include "ui/grid.h"

namespace qurel::statements {

inline constexpr int kBalanceSheetAccountRows = 24;
inline constexpr int kBalanceSheetTotalsRow = 25;
inline constexpr int kProfitCarryRow = 24;  // right row 24, code 630

enum class RowRule {
    Account,            // O + D - C (asset) or O + C - D (right)
    AccountNoOpening,   // the same without an opening balance: 事業主貸 (asset 24), 事業主借 (right 22)
    TaxExclusive,       // an account row of the tax edition whose account is shown net of tax
    InputTaxSuspense,   // 仮払消費税, tax edition, asset row 17
    OutputTaxSuspense,  // 仮受消費税, tax edition, right row 7
    ProfitCarry,        // right row 24: the carried income text
    Total,              // row 25: rows 1 to 24 of the side read back and added
};

struct BalanceSheetStep {
    accounts::Side side;
    int row;
    RowRule rule;
    bool emptiedFirst = true;  // the balance cell is emptied before the row is formed
};

// The grid columns of one edition's balance sheets, per side (index 0 the asset side, 1 the right).
struct BalanceSheetColumns {
    std::array<int, 2> code, name, balance;
    int of(const std::array<int, 2>& cols, accounts::Side side) const {
        return cols[side == accounts::Side::Asset ? 0 : 1];
    }
};

// The two kinds of balance sheet: the year-end sheet and the sheet at a month's end.
enum class BalanceSheetKind { Annual, MonthEnd };

// How an account row with an opening balance forms its balance.
enum class OpeningArithmetic {
    Checked,       // the opening as a whole number, then each side total added or subtracted, checked
    RoundedOnce,   // opening + debits - credits (right rows: + credits - debits) in double, rounded once
};

struct BalanceSheetEdition {
    Edition edition;
    BalanceSheetKind kind;
    BalanceSheetColumns columns;
    std::vector<BalanceSheetStep> steps;  // in order of computation, the two totals included
    OpeningArithmetic arithmetic = OpeningArithmetic::Checked;
    // Every opening balance that the steps use is read before the first cell is written, so that an
    // opening that is no number stops the sheet with nothing changed; otherwise each is read at its row.
    bool openingsFirst = false;
    // A total's cell shows the running total after each addition (else it is written once, complete).
    bool totalEachStep = false;
};
const BalanceSheetEdition& BalanceSheetEditionOf(Edition edition, BalanceSheetKind kind = BalanceSheetKind::Annual);

// An account row's opening balance as a whole number (the suspense rows always, the other rows under
// OpeningArithmetic::Checked), and as the number the registry holds (the other rows under
// OpeningArithmetic::RoundedOnce). A failure abandons the computation where the opening is read.
// The screens pass accounts::RegistryOpeningBalance and accounts::RegistryOpeningNumber.
using OpeningBalance = std::function<std::int32_t(int row, accounts::Side side)>;
using OpeningNumber = std::function<double(int row, accounts::Side side)>;

// The tax parts of the journal by the tax rule: for each suspense account, side and rate, the sum of
// the tax parts of the sides whose tax goes there. Each account's sides are netted in journal order
// exactly as its own statement line or balance-sheet row nets them, so a tax part is what the
// account's net total leaves of its gross.
struct TaxParts {
    // [suspense][side][rate]
    std::array<std::array<std::array<std::int32_t, tax::kRateCount>, 2>, 2> sums{};
    std::int32_t of(tax::Suspense suspense, EntrySide side, tax::Rate rate) const;
};
TaxParts CollectTaxParts(const JournalView& journal, const Period& period, const tax::TaxRates& rates);

// The closing balances of the two suspense accounts (formulas above), given their opening balances.
std::int32_t InputTaxBalance(const JournalView& journal, const Period& period, const tax::TaxRates& rates,
                             std::int32_t opening);
std::int32_t OutputTaxBalance(const JournalView& journal, const Period& period, const tax::TaxRates& rates,
                              std::int32_t opening);

// Computes the balance sheet into its grid: every step of the edition's table, then both totals.
// `profitCarry` is the text that right row 24 receives; the right-hand total fails when it is not a
// number (the income statement not computed), with every balance and the asset total written. `rates`
// are the tax edition's (read before anything is written), nullptr in the no-tax edition.
void ComputeBalanceSheet(ui::Grid& sheet, Edition edition, const JournalView& journal,
                         const OpeningBalance& opening, std::string_view profitCarry, const Period& period,
                         const tax::TaxRates* rates);
// The same for any kind of sheet; `number` serves the rows under OpeningArithmetic::RoundedOnce.
void ComputeBalanceSheet(ui::Grid& sheet, const BalanceSheetEdition& recipe, const JournalView& journal,
                         const OpeningBalance& opening, const OpeningNumber& number, std::string_view profitCarry,
                         const Period& period, const tax::TaxRates* rates);

}  // namespace qurel::statements
