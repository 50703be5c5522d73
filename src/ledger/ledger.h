#pragma once
// The account ledgers: one engine and the four ledgers that are configurations of it.
//
// A ledger is the list of journal lines of one account with an opening line and a running balance:
// - its lines are the journal sides posted to the account's code (the typed code in its plain digit
//   form, "0100" finding the sides stored as "100"), one line per side, so an entry with the code on
//   both sides gives a debit line and a credit line; the input-tax and output-tax ledgers also list,
//   beside the sides posted to 260 and 460 directly, the tax part of every journal side whose tax goes
//   to that suspense account by the one tax rule (books/tax_rule.h);
// - a line's amount is what the side counts on the account: the gross amount in the no-tax edition,
//   in the tax edition the tax-exclusive amount where the tax rule splits the side, else the gross
//   amount; a tax line's amount is the side's tax part. Amounts are the steps of the same running sums
//   of whole yen (halves to even) that every statement forms, in journal row order, so a ledger's
//   lines add up to the statements' figures and a side's net line and tax line add up to what was
//   posted;
// - the lines are sorted by date (as a number), then voucher NO, then debit before credit;
// - the opening line carries "開始残高" and the opening balance: the balance-sheet registry's cell
//   as registered ("0" when the cell is empty, or for an income-statement code above 640, or for a
//   code that no registry row carries); the suspense-tax ledgers start from "0" and show the line
//   only when they list something;
// - the balance after each line follows NormalBalanceSide: debit-normal D + B - C, credit-normal
//   C + (B - D), each step checked against the signed 32-bit range.
//
// A build computes the whole ledger first and then replaces the body of the ledger grid (the header
// row stays as it is), so a build never appends to an earlier one and a failed build leaves the
// screen as it was. The tax edition's rates are read and checked before anything else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/edition.h"
#include "books/journal_view.h"
#include "books/tax_rule.h"
#include "ui/grid.h"

namespace qurel::ledger {

// ---- the balance side ------------------------------------------------------------------------

enum class BalanceSide { Debit, Credit };

// The side on which an account's balance grows, by the value of its code: debit-normal up to 340
// (assets), credit-normal up to 640 (liabilities and capital), 700 (sales) credit, up to 720 debit,
// 740 (closing inventory) credit, up to 1000 (expenses) debit, up to 1050 (the allowance reversal
// and the user's accounts 1040 and 1050) credit, above that debit.
BalanceSide NormalBalanceSide(std::int64_t code);

// ---- the two screens -------------------------------------------------------------------------

// Where an edition's ledger grid shows the cells it takes from the journal (books::JournalLayoutOf);
// taxClass is kNoColumn in the no-tax edition.
struct LedgerLayout {
    int date, no, counter, taxClass, description, debit, credit, balance;
};

struct LedgerScreen {
    books::Edition edition;
    std::string_view form;         // the ledger screen
    std::string_view menuForm;     // where "メニュー" leads
    std::string_view journalForm;  // the journal screen whose "画面元帳" opens it
    // That button starts the screen afresh every time (tax edition); otherwise only when the journal
    // has changed since the ledger on screen was built (OpenLedgerScreen, ledger_forms.h).
    bool alwaysAfresh;
    LedgerLayout ledger;
};
const LedgerScreen& LedgerScreenOf(books::Edition edition);

// ---- the four ledgers ------------------------------------------------------------------------

struct LedgerKind {
    enum class Account { Typed, Fixed };
    enum class Title { AccountName, Fixed };
    enum class Opening { Registry, ZeroWhenListed };

    books::Edition edition;
    Account account;
    int fixedCode;                          // Account::Fixed
    std::optional<books::tax::Suspense> taxParts;  // also lists the tax parts that go to this suspense account
    Title title;
    std::string_view fixedTitle;  // Title::Fixed
    Opening opening;
    bool showsClass;  // the 消費税 column shows the class of the account's own side
    bool guarded;     // a failure shows the ledger's own message box
};

// The account ledger of the no-tax edition (Form3), of the tax edition (Form27), and the input-tax
// and output-tax ledgers of the tax edition (Form27). In all four the balance side is
// NormalBalanceSide of the account's code (260 debit-normal, 460 credit-normal).
extern const LedgerKind kNoTaxAccountLedger;
extern const LedgerKind kTaxAccountLedger;
extern const LedgerKind kInputTaxLedger;
extern const LedgerKind kOutputTaxLedger;

// The texts of the ledger screens.
inline constexpr std::string_view kOpeningText = "開始残高";
inline constexpr std::string_view kCodeError = "科目コード入力エラーです";
inline constexpr std::string_view kGuardMessage = "エラーが発生しました。入力を間違えている可能性があります";

// The account code a typed text denotes: a whole number within the signed 32-bit range (blanks
// around, thousands separators and a zero fraction allowed: "0100", " 100", "100.0"). None for an
// empty text, a text that is no number and a number with a fraction.
std::optional<std::int32_t> TypedLedgerCode(std::string_view typed);

// ---- the engine ------------------------------------------------------------------------------

// One ledger line as the grid shows it.
struct LedgerLine {
    std::string date, no, counter, taxClass, description;
    std::int32_t debit = 0, credit = 0;
    std::int32_t balance = 0;
};

struct LedgerOpening {
    bool shown = true;          // the opening line is written
    std::string text = "0";     // what the opening line's balance cell shows
    std::int32_t amount = 0;    // what the running balance starts from
};

// What one build selects and how it counts.
struct LedgerQuery {
    std::string code;                       // the account's code cell text, "100"
    std::optional<books::tax::Suspense> taxParts;  // the suspense account whose tax parts are listed too
    const books::tax::TaxRates* rates = nullptr;   // the tax edition's rates; none in the no-tax edition
    bool showsClass = false;
};

// The lines of a ledger in journal row order, before sorting (no balances yet). Failures: an amount
// that is no number in a row that gives a line ("仕訳NO n の金額が数字ではありません"), a running sum
// beyond the signed 32-bit range.
std::vector<LedgerLine> SelectLedgerLines(const books::JournalView& journal, const LedgerQuery& query);
// Sorts by date, then NO (each as a number where both cells are numbers, an empty cell first), keeping
// the order of selection among lines of the same entry.
void SortLedgerLines(std::vector<LedgerLine>& lines);
// Fills in the balances from the opening amount (checked against the signed 32-bit range).
void RunBalances(std::vector<LedgerLine>& lines, std::int32_t opening, BalanceSide side);

// Replaces the ledger grid's body with the opening line and the lines; the header row stays.
void WriteLedger(ui::Grid& grid, const LedgerLayout& layout, const LedgerOpening& opening,
                 const std::vector<LedgerLine>& lines);
// The ledger grid with its header row and one empty row.
void EmptyLedgerBody(ui::Grid& grid);

}  // namespace qurel::ledger
