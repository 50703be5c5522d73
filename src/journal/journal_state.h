#pragma once
// An edition's journal, held by the running system; what a journal screen keeps besides its controls,
// for the whole run; the journal as the ledgers and statements read it, and the version of the books
// they read.
#include <optional>

#include "common/books_version.h"
#include "common/edition.h"
#include "common/journal_view.h"
#include "common/tax_rule.h"
#include "base/cell_table.h"

namespace qurel {
class System;
}

namespace qurel::journal {

struct JournalState {
    std::optional<int> recalledRow;  // set: a recalled entry awaits its correction
    // The last load of the journal file failed on a file that exists: the grid does not hold what
    // the file holds, so nothing may be stored (a store rewrites the file from the grid) until a
    // load succeeds.
    bool loadRefused = false;
};

// The state of an edition's journal screen; the system holds it for the whole run.
JournalState& JournalStateOf(System& system, Edition edition);

// The one way to an edition's journal: its cells, the header row and the entry rows 1 to 5999, held
// by the running system for the whole run (empty until the edition's start loads the journal file).
// The journal screen's grid shows it; everything else reads it here, without opening any screen.
CellTable& JournalTableOf(System& system, Edition edition);
// The journal as the ledgers and statements read it. Where the last load of the journal file was
// refused (a file that exists but could not be read), the grid is not the journal: the view is
// refused too (Failure naming the file), before anything is computed.
JournalView JournalViewOf(System& system, Edition edition);
// What a reader reads of the books besides the journal: the registries (openings, names), and the
// rates as it read them (none: it reads none, as in the no-tax edition).
struct BooksRead {
    bool registries = false;
    std::optional<tax::TaxRates> rates;
};
// The version of the edition's books as a reader reads them now: the journal's and, where read, the
// two registries' (each as its loads, saves and writes left it: common/books_version.h), with the
// rates the reader read. A reader records it with what it computes or builds and takes that up again
// only over the same books (SameBooks).
BooksVersion BooksVersionOf(System& system, Edition edition, const BooksRead& read);

}  // namespace qurel::journal
