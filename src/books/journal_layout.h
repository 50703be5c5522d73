#pragma once
// Where each cell of a journal entry sits in the journal table of each edition: the one layout that
// the posting, the statements and the ledgers read the journal by. The no-tax edition has no class
// columns; there they are kNoColumn.
#include "base/cell_table.h"
#include "books/edition.h"

namespace qurel::books {

// A journal holds the entries 1 to 5999: one table row below the header and one file line each.
inline constexpr int kJournalEntryRows = 5999;

struct JournalLayout {
    int voucher, date;
    int debitCode, debitName, debitClass;
    int creditCode, creditName, creditClass;
    int amount, description;
    // The longest description, in full-width characters, as the edition's journal help page gives it:
    // the journal's and the ledgers' description columns open with room for it.
    int descriptionChars;
};

// The no-tax journal's columns: NO, date, debit code, debit name, credit code, credit name, amount, description.
inline constexpr JournalLayout kNoTaxJournalLayout{.voucher = 0,
                                                   .date = 1,
                                                   .debitCode = 2,
                                                   .debitName = 3,
                                                   .debitClass = kNoColumn,
                                                   .creditCode = 4,
                                                   .creditName = 5,
                                                   .creditClass = kNoColumn,
                                                   .amount = 6,
                                                   .description = 7,
                                                   .descriptionChars = 20};

// The tax journal's columns: NO, date, debit code, debit name, debit class, credit code, credit name, credit
// class, gross amount, description.
inline constexpr JournalLayout kTaxJournalLayout{.voucher = 0,
                                                 .date = 1,
                                                 .debitCode = 2,
                                                 .debitName = 3,
                                                 .debitClass = 4,
                                                 .creditCode = 5,
                                                 .creditName = 6,
                                                 .creditClass = 7,
                                                 .amount = 8,
                                                 .description = 9,
                                                 .descriptionChars = 22};

inline const JournalLayout& JournalLayoutOf(Edition edition) {
    return edition == Edition::Tax ? kTaxJournalLayout : kNoTaxJournalLayout;
}

}  // namespace qurel::books
