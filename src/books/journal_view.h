#pragma once
// The journal as everything outside the journal screens reads it: an edition's journal table with its
// layout, the two sides of an entry and the amount cell as a number. The ledgers and the statements
// reach the journal only through this view (books::JournalViewOf hands it out, refused over a journal
// whose load was refused; the statements read the books' index built over it, Books::journalIndex);
// posting and correction write it (books/journal.h).
#include <string>

#include "books/edition.h"
#include "books/journal_layout.h"
#include "base/cell_table.h"

namespace qurel::books {

enum class EntrySide { Debit, Credit };

// An edition's journal table (books::Journal, which the journal screens form2 and Form25 show) with the
// edition's journal layout; the class columns are kNoColumn in the no-tax edition. Entry rows are 1 to lastRow().
struct JournalView {
    JournalView(const CellTable& journalTable, Edition journalEdition)
        : table(journalTable), edition(journalEdition), layout(JournalLayoutOf(journalEdition)) {}
    const CellTable& table;
    Edition edition;
    const JournalLayout& layout;
    int lastRow() const { return table.rows() - 1; }
    int codeColumn(EntrySide side) const { return side == EntrySide::Debit ? layout.debitCode : layout.creditCode; }
    int classColumn(EntrySide side) const { return side == EntrySide::Debit ? layout.debitClass : layout.creditClass; }
};

// The amount cell of a journal row as a number ("1,100" is 1100); `voucher` names the row in a failure
// (Failure "仕訳NO n の金額が数字ではありません").
double JournalAmount(const std::string& text, int voucher);

}  // namespace qurel::books
