/*
 * Adds up what the journal posts to one account, a side at a time, and turns conversion failures
 * into messages that name the voucher. SumAccount runs JournalSideSum once per side; that walks
 * the grid and passes the cells of matching rows to WithinPeriod and JournalAmount. No totals are
 * kept between calls, so each sum reads the grid afresh.
 */
#include "statements/engine/journal_sums.h"

#include <string>

#include "common/numbers.h"
#include "ui/error.h"

namespace qurel::statements {

double JournalAmount(const std::string& text, int voucher) {
    try {
        return ToDouble(text);
    } catch (const ui::Failure&) {
        throw ui::Failure("仕訳NO " + std::to_string(voucher) + " の金額が数字ではありません: \"" + text + "\"");
    }
}

namespace {

[[noreturn]] void BadDate(const std::string& dateText, int voucher) {
    throw ui::Failure("仕訳NO " + std::to_string(voucher) + " の日付が正しくありません: \"" + dateText + "\"");
}

}  // namespace

std::int16_t JournalDate(const std::string& text, int voucher) {
    try {
        return ToInt16(text);
    } catch (const ui::Failure&) {
        BadDate(text, voucher);
    }
}

bool WithinPeriod(const DateBound& bound, const std::string& dateText, int voucher) {
    if (bound.test == DateTest::Whole16) return JournalDate(dateText, voucher) < bound.limit;
    try {
        // Subtracting 1 keeps fractions just under the bound out: with limit 132, 131 counts,
        // while 131.5 would pass a plain < 132 but fails here.
        return ToDouble(dateText) <= bound.limit - 1;
    } catch (const ui::Failure&) {
        BadDate(dateText, voucher);
    }
}

tax::SideSum JournalSideSum(const JournalView& journal, std::string_view code, EntrySide side, const Period& period,
                            const tax::TaxRates* taxRates) {
    // Tested before the empty-code return, so missing rates fail even for a code that names no
    // account.
    if (journal.edition == Edition::Tax && !taxRates)
        throw ui::ProgramError("JournalSideSum: the tax edition needs its rates");
    const tax::TaxRates* rates = journal.edition == Edition::Tax ? taxRates : nullptr;
    tax::SideSum sum;
    if (code.empty()) return sum;  // names no account

    const auto& g = journal.grid;
    const int codeCol = journal.codeColumn(side);
    const int classCol = journal.classColumn(side);
    const auto account = rates ? tax::ClassifyAccountText(code) : tax::AccountClass::Other;
    const int last = journal.lastRow();
    for (int row = 1; row <= last; ++row) {
        if (g.text(row, codeCol) != code) continue;
        if (period && !WithinPeriod(*period, g.text(row, journal.layout.date), row)) continue;
        const double amount = JournalAmount(g.text(row, journal.layout.amount), row);
        // Accounts classed Other count gross in the tax edition too, without their class cell
        // being read.
        if (rates && account != tax::AccountClass::Other)
            sum.add(amount, tax::NettingRate(account, g.text(row, classCol)), *rates);
        else
            sum.addGross(amount);
    }
    return sum;
}

AccountSums SumAccount(const JournalView& journal, std::string_view code, const Period& period,
                       const tax::TaxRates* rates) {
    AccountSums sums;
    // The debit pass finishes first, so a bad debit amount in row 9 is reported ahead of a bad
    // credit amount in row 3.
    sums.debit = JournalSideSum(journal, code, EntrySide::Debit, period, rates);
    sums.credit = JournalSideSum(journal, code, EntrySide::Credit, period, rates);
    return sums;
}

}  // namespace qurel::statements
