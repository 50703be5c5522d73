#pragma once
// The journal side sum: what every statement of both editions takes from the journal. A statement
// line or balance-sheet row names an account by the text of its code cell; the sum walks the journal
// grid's rows 1 to last in order and adds the amount of every side whose code cell holds exactly that
// text (no trimming, no numeric reading: "0700" and " 700" are not "700"), optionally only the entries
// dated before a bound, gross in the no-tax edition and by the tax rule (common/tax_rule.h) in the tax
// edition.
//
// A row is tested in this order and a failed test moves on at once, so a row's other cells are read
// only when they matter: the code; then, with a bound, the date; then the amount (and in the tax
// edition the side's class). An empty code matches nothing: a journal row never posted has empty code
// cells, and a layout whose code cell is empty names no account.
//
// Failures (ui::Failure, naming the voucher): an amount that is empty or no number, a date that is
// empty or no number (or, with the whole-number date test, outside -32,768 to 32,767) in a row that
// counts, and a running sum leaving the signed 32-bit range (the overflow failure of numbers.h).
#include <optional>
#include <string_view>

#include "accounts/edition.h"
#include "common/tax_rule.h"
#include "journal/journal_layout.h"
#include "ui/grid.h"

namespace qurel::statements {

enum class EntrySide { Debit, Credit };

// An edition's journal grid as the statements read it (the JournalGrid of form2 or Form25), with the
// edition's journal layout; the class columns are kNoColumn in the no-tax edition.
struct JournalView {
    JournalView(const ui::Grid& journalGrid, Edition journalEdition)
        : grid(journalGrid), edition(journalEdition), layout(journal::JournalLayoutOf(journalEdition)) {}
    const ui::Grid& grid;
    Edition edition;
    const journal::JournalLayout& layout;
    int lastRow() const { return grid.rows() - 1; }
    int codeColumn(EntrySide side) const { return side == EntrySide::Debit ? layout.debitCode : layout.creditCode; }
    int classColumn(EntrySide side) const { return side == EntrySide::Debit ? layout.debitClass : layout.creditClass; }
};

// How a bounded sum reads an entry's date. Whole16: the date text as a signed 16-bit whole number
// (ToInt16), which must hold; Real: the text as a double, so that a date beyond 16 bits simply does
// not count. For every date from -32,768 to 32,767 both select the same entries.
enum class DateTest { Whole16, Real };

// Entries dated before `limit` count (a MonthEndBound: 132 counts January). The period has no lower
// limit.
struct DateBound {
    int limit;
    DateTest test = DateTest::Whole16;
};
// No bound: the whole year, every row whatever its date (the annual statements).
using Period = std::optional<DateBound>;

// Whether a date cell passes the bound (the bound's conversion rules; `voucher` names the row in a
// failure).
bool WithinPeriod(const DateBound& bound, const std::string& dateText, int voucher);

// The side sum of one account: the journal sides on `code` of one side, within the period. With
// rates (the tax edition) each side counts by tax::NettingRate of the code's class and the side's own
// class cell; in the no-tax edition every side counts gross and no class cell is read (rates, if
// given, are ignored). The tax edition always passes its rates; a computation reads them before it
// writes anything.
tax::SideSum JournalSideSum(const JournalView& journal, std::string_view code, EntrySide side, const Period& period,
                            const tax::TaxRates* rates);

// Both sides of one account: the debit pass first, then the credit pass.
struct AccountSums {
    tax::SideSum debit, credit;
    // What each side counts on the account (tax::SideSum::total).
    std::int32_t debitTotal() const { return debit.total(); }
    std::int32_t creditTotal() const { return credit.total(); }
};
AccountSums SumAccount(const JournalView& journal, std::string_view code, const Period& period,
                       const tax::TaxRates* rates);

// The amount cell of a journal row as a number ("1,100" is 1100); `voucher` names the row in a failure.
double JournalAmount(const std::string& text, int voucher);
// The date cell of a journal row as a signed 16-bit whole number (the Whole16 test); `voucher` names
// the row in a failure.
std::int16_t JournalDate(const std::string& text, int voucher);

}  // namespace qurel::statements
