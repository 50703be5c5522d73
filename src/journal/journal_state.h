#pragma once
// The way to an edition's journal in the books that the running system holds; what a journal screen
// keeps besides its controls, for the whole run; the journal as the ledgers and statements read it,
// and the version of the books they read.
#include <optional>

#include "base/cell_table.h"
#include "books/journal.h"
#include "books/books_version.h"
#include "books/edition.h"
#include "books/journal_view.h"
#include "books/tax_rule.h"

namespace qurel {
class System;
}

namespace qurel::journal {

struct JournalState {
    std::optional<int> recalledRow;  // set: a recalled entry awaits its correction
};

// The state of an edition's journal screen; the system holds it for the whole run.
JournalState& JournalStateOf(System& system, books::Edition edition);

// An edition's journal in the books (books/journal.h): its table, its counter and whether the table
// holds what the journal file holds, held in the running system's books (System::books) for the whole
// run (an empty journal until the edition's start loads the journal file). The journal screen's grid
// shows its table and its voucher labels the counter; nothing needs a screen to post to it or read it.
books::Journal& JournalBookOf(System& system, books::Edition edition);
// The one way to an edition's journal table: the header row and the entry rows 1 to 5999.
CellTable& JournalTableOf(System& system, books::Edition edition);
// The journal as the ledgers and statements read it. Where the last load of the journal file was
// refused (a file that exists but could not be read), the table is not the journal: the view is
// refused too (Failure naming the file), before anything is computed.
books::JournalView JournalViewOf(System& system, books::Edition edition);
// What a reader reads of the books besides the journal: the registries (openings, names), and the
// rates as it read them (none: it reads none, as in the no-tax edition).
struct BooksRead {
    bool registries = false;
    std::optional<books::tax::TaxRates> rates;
};
// The version of the edition's books as a reader reads them now: the journal's and, where read, the
// two registries' (each as its loads, saves and writes left it: books/books_version.h), with the
// rates the reader read. A reader records it with what it computes or builds and takes that up again
// only over the same books (SameBooks).
books::BooksVersion BooksVersionOf(System& system, books::Edition edition, const BooksRead& read);

}  // namespace qurel::journal
