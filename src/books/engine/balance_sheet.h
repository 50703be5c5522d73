#pragma once
// The balance sheet of both editions: a recipe per edition and kind (annual, month-end) and its
// computation, shared by the annual and the month-end balance sheets.
//
// A balance-sheet report holds the 24 BalanceSheetRows and the totals row 25, an asset side and a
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
// Before a step forms its row, the step empties its row's balance cell where the recipe says so, so a
// computation abandoned in a row leaves the rows before it with their new balances, that row's cell
// empty (or as it was, where the recipe says so) and everything after it as it was. The totals are not
// compared.
//
// What the kinds change (BalanceSheetRecipe):
// - annual: the first no-tax asset cell and the tax edition's 仮払消費税 are not emptied first; a row's
//   steps are checked one by one; the openings are read at their row's turn; both totals follow the
//   rows, each written once;
// - month-end: every row is emptied first; an account row with an opening takes it in the same whole
//   yen as the annual sheet and the registry's totals, but not bounded to 32 bits, and is formed in 64
//   bits (O + D - C, so that only the balance must fit in 32 bits), the suspense rows take their
//   openings within 32 bits; every opening is read and checked before any cell is written (the press
//   checks its carrier before it reads anything); the asset side and its total come before the right
//   side, and each total shows its running sum after every row it adds.
// One index of the journal (journal_index.h) serves the whole sheet.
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

#include "books/chart_geometry.h"
#include "books/edition.h"
#include "books/tax_rule.h"
#include "books/engine/journal_sums.h"
#include "base/cell_table.h"

namespace qurel::books {

inline constexpr int kBalanceSheetAccountRows = chart::kBalanceSheetAccountRows;
inline constexpr int kBalanceSheetTotalsRow = chart::kBalanceSheetRows;
// The rows formed by a rule of their own, named by their accounts (books/chart_geometry.h).
using chart::kInputTaxRow;            // asset row 17
using chart::kOutputTaxRow;           // right row 7
using chart::kOwnerContributionsRow;  // right row 22
using chart::kOwnerDrawingsRow;       // asset row 24
using chart::kProfitCarryRow;         // right row 24, code 630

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
    chart::Side side;
    int row;
    RowRule rule;
    bool emptiedFirst = true;  // the balance cell is emptied before the row is formed
};

// The report columns of one edition's balance sheets, per side (index 0 the asset side, 1 the right).
struct BalanceSheetColumns {
    std::array<int, 2> code, name, balance;
    int of(const std::array<int, 2>& cols, chart::Side side) const {
        return cols[side == chart::Side::Asset ? 0 : 1];
    }
};
// Declared once for both kinds: no-tax code, name, balance per side; the tax edition has a hidden
// class column after each name.
const BalanceSheetColumns& BalanceSheetColumnsOf(Edition edition);

enum class BalanceSheetKind { Annual, MonthEnd };

// How an account row with an opening balance forms its balance.
enum class RowArithmetic {
    Checked,        // the opening as a whole number, then O + D - C, each step checked
    Wide,           // the opening not bounded to 32 bits, O + D - C in 64 bits, only the balance checked
};

struct BalanceSheetRecipe {
    Edition edition;
    BalanceSheetKind kind;
    BalanceSheetColumns columns;
    std::vector<BalanceSheetStep> steps;  // in order of computation, the two totals included
    RowArithmetic arithmetic;
    bool openingsFirst;       // every opening read and checked before any cell is written
    bool totalsAfterEachRow;  // a total cell shows the running total after every row it adds
};
const BalanceSheetRecipe& BalanceSheetRecipeOf(Edition edition, BalanceSheetKind kind = BalanceSheetKind::Annual);

// A row's opening balance in whole yen: within 32 bits (the suspense rows always, the account rows
// under RowArithmetic::Checked) and the same amount not bounded to 32 bits (the account rows under
// RowArithmetic::Wide). A failure abandons the computation at the row's turn, or before anything with
// openingsFirst. The screens pass accounts::RegistryOpeningBalance and accounts::RegistryWideOpening
// (StatementInputs), which read the registry's text by one rule.
using OpeningBalance = std::function<std::int32_t(int row, chart::Side side)>;
using WideOpening = std::function<std::int64_t(int row, chart::Side side)>;

// The tax parts of the journal by the tax rule: for each suspense account, side and rate, the sum of
// the tax parts of the sides whose tax goes there. Each account's sides are netted in journal order
// exactly as its own statement line or balance-sheet row nets them, so a tax part is what the
// account's net total leaves of its gross.
struct TaxParts {
    // [suspense][side][rate]
    std::array<std::array<std::array<std::int32_t, tax::kRateCount>, 2>, 2> sums{};
    std::int32_t of(tax::Suspense suspense, EntrySide side, tax::Rate rate) const;
};
// Over the index's split sides (the tax edition's).
TaxParts CollectTaxParts(const JournalIndex& index, const Period& period, const tax::TaxRates& rates);

// Computes the balance sheet into its report: every step of the recipe, then both totals. `profitCarry`
// is the text that right row 24 receives; the right-hand total fails when it is not a number (the
// income statement not computed), with every balance and the asset total written. `rates` are the tax
// edition's (read before anything is written), nullptr in the no-tax edition. `wide` gives the openings
// of a recipe under RowArithmetic::Wide and may be empty otherwise. The sums read the journal's index
// (journal_index.h): the rows of the sheet's codes and, in the tax edition, the split sides.
void ComputeBalanceSheet(CellTable& sheet, const BalanceSheetRecipe& recipe, const JournalIndex& journal,
                         const OpeningBalance& opening, const WideOpening& wide, std::string_view profitCarry,
                         const Period& period, const tax::TaxRates* rates);

}  // namespace qurel::books
