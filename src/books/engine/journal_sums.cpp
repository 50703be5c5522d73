/*
 * Adds up journal amounts per account side from the index's row lists. IndexedSideSums does the
 * work, one walk serving several periods; the other two functions are thin calls onto it. The
 * index converts and keeps the numbers, so repeated sums over the same rows reuse them.
 */
#include "books/engine/journal_sums.h"

#include "base/failure.h"

namespace qurel::books {

namespace {

// A null result means gross counting, which is how the caller tells the editions apart.
const tax::TaxRates* EditionRates(const JournalView& journal, const tax::TaxRates* rates) {
    if (journal.edition == Edition::Tax && !rates) throw ProgramError("journal sums: the tax edition needs its rates");
    return journal.edition == Edition::Tax ? rates : nullptr;
}

}  // namespace

void IndexedSideSums(const JournalIndex& index, std::string_view code, EntrySide side,
                     std::span<const Period> periods, const tax::TaxRates* taxRates, std::span<tax::SideSum> sums) {
    const auto& journal = index.journal();
    const tax::TaxRates* rates = EditionRates(journal, taxRates);
    // Cleared before the empty-code return, so that case yields zero sums and not the caller's old
    // values. `sums` needs at least as many elements as `periods`.
    for (auto& sum : sums) sum = tax::SideSum{};
    if (code.empty()) return;  // names no account

    const int classCol = journal.classColumn(side);
    const auto account = rates ? tax::ClassifyAccountText(code) : tax::AccountClass::Other;
    const bool split = rates && account != tax::AccountClass::Other;
    for (int row : index.rows(code, side)) {
        for (std::size_t i = 0; i < periods.size(); ++i) {
            // Bounds of 1032 and 931 both take a row dated 915, but only the first takes 1005. A
            // row outside every period never has its amount read, so a bad amount there does not
            // fail.
            if (!index.within(periods[i], row)) continue;
            const double amount = index.amount(row);
            if (split)
                sums[i].add(amount, tax::NettingRate(account, journal.table.text(row, classCol)), *rates);
            else
                sums[i].addGross(amount);
        }
    }
}

tax::SideSum IndexedSideSum(const JournalIndex& index, std::string_view code, EntrySide side, const Period& period,
                            const tax::TaxRates* rates) {
    tax::SideSum sum;
    IndexedSideSums(index, code, side, std::span(&period, 1), rates, std::span(&sum, 1));
    return sum;
}

AccountSums IndexedAccountSums(const JournalIndex& index, std::string_view code, const Period& period,
                               const tax::TaxRates* rates) {
    AccountSums sums;
    // Debit runs first, so when both sides would fail, the debit's failure is the one reported.
    sums.debit = IndexedSideSum(index, code, EntrySide::Debit, period, rates);
    sums.credit = IndexedSideSum(index, code, EntrySide::Credit, period, rates);
    return sums;
}

}  // namespace qurel::books
