/*
 * Supplies the month records and the recipe that the monthly statements of either edition work
 * from. MonthOfEdition ties a month's date bound and texts to the labels that show them, taking
 * the label names from the screen definitions so that both agree. MonthlyMonths and
 * MonthlyStatementRecipe then choose by edition.
 */
#include "statements/monthly/months.h"

#include "books/numbers.h"
#include "statements/monthly/forms.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

// The note and prompt must not be null, since they become strings. Month 5 gets the carrier
// Label6(0) in the tax edition and Label6 in the no-tax edition.
MonthlyMonth MonthOfEdition(books::Edition edition, int month, const char* note, const char* prompt) {
    const auto& e = ReportEditionOf(edition);
    return {.month = month,
            .bound = books::MonthEndBound(month),
            .noteLabel = {e.monthlyIncomeStatement, NextPageNoteLabel(edition)},
            .note = note,
            .promptLabel = {e.monthlyBalanceSheet, kMonthPromptLabel},
            .prompt = prompt,
            .carrier = {e.monthlyBalanceSheet, MonthProfitCarrier(edition, month)}};
}

std::span<const MonthlyMonth> MonthlyMonths(books::Edition edition) {
    return edition == books::Edition::Tax ? TaxMonthlyMonths() : NoTaxMonthlyMonths();
}

const books::StatementRecipe& MonthlyStatementRecipe(books::Edition edition) {
    // In both editions sales, opening stock, purchases and the reversal lines run their credit pass
    // first; the no-tax statement's debit pass of line 2 also reads the date as a double, at most B - 1.
    static const books::StatementRecipe creditFirst = books::Recipe({{.line = 1, .creditPassFirst = true},
                                                                     {.line = 2, .creditPassFirst = true},
                                                                     {.line = 3, .creditPassFirst = true},
                                                                     {.line = 34, .creditPassFirst = true},
                                                                     {.line = 35, .creditPassFirst = true},
                                                                     {.line = 36, .creditPassFirst = true}});
    // Built from creditFirst, so it must stay declared after it. Both are initialised on the first
    // call, whichever edition asks, and callers hold references to these statics.
    static const books::StatementRecipe noTax = creditFirst.with({{.line = 2, .debitDates = books::DateTest::Real}});
    return edition == books::Edition::NoTax ? noTax : creditFirst;
}

}  // namespace qurel::statements
