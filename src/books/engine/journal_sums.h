#pragma once
// The journal side sum: what every statement of both editions takes from the journal. A statement
// line or balance-sheet row names an account by the text of its code cell; its side sum adds, in
// journal order, the amount of every gathered row (journal_index.h) whose code cell of the side holds
// exactly that text, optionally only the entries dated before a bound, gross in the no-tax edition and
// by the tax rule (books/tax_rule.h) in the tax edition.
//
// A row is tested in this order and a failed test moves on at once, so a row's other cells are read
// only when they matter: the code (by the index); then, with a bound, the date; then the amount (and in
// the tax edition the side's class). An empty code matches nothing: a journal row never posted has
// empty code cells, and a layout whose code cell is empty names no account.
//
// Failures (Failure, naming the voucher): an amount that is empty or no number, a date that is
// empty or no number (or, with the whole-number date test, outside -32,768 to 32,767) in a row that
// counts, and a running sum leaving the signed 32-bit range (the overflow failure of numbers.h).
#include <cstdint>
#include <span>
#include <string_view>

#include "books/tax_rule.h"
#include "books/engine/journal_index.h"

namespace qurel::books {

// The side sum of one account over the index: the sides on `code` of one side, within the period.
// With rates (the tax edition) each side counts by tax::NettingRate of the code's class and the side's
// own class cell; in the no-tax edition every side counts gross and no class cell is read (rates, if
// given, are ignored). The tax edition always passes its rates; a computation reads them before it
// writes anything.
tax::SideSum IndexedSideSum(const JournalIndex& index, std::string_view code, EntrySide side, const Period& period,
                            const tax::TaxRates* rates);

// The same for several periods in one walk over the side's rows: sums[i] takes the rows within
// periods[i]. A row is tested against the periods in the order given and its amount is read at the
// first period that counts it (the pass of October to 1032 and to 931 reads a row below 1032 for both).
void IndexedSideSums(const JournalIndex& index, std::string_view code, EntrySide side,
                     std::span<const Period> periods, const tax::TaxRates* rates, std::span<tax::SideSum> sums);

// Both sides of one account: the debit pass first, then the credit pass.
struct AccountSums {
    tax::SideSum debit, credit;
    // What each side counts on the account (tax::SideSum::total).
    std::int32_t debitTotal() const { return debit.total(); }
    std::int32_t creditTotal() const { return credit.total(); }
};
AccountSums IndexedAccountSums(const JournalIndex& index, std::string_view code, const Period& period,
                               const tax::TaxRates* rates);

}  // namespace qurel::books
