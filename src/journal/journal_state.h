#pragma once
// The way to an edition's journal in the books that the running system holds, and what a journal
// screen keeps besides its controls, for the whole run. (The ledgers and statements read the journal
// and the version of the books from the books themselves: books::JournalViewOf, books::Books::version.)
#include <optional>

#include "base/cell_table.h"
#include "books/journal.h"
#include "books/edition.h"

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
// may be stored from, held in the running system's books (System::books) for the whole run (an empty
// journal until a menu's journal or statements button loads the journal file). The journal screen's
// grid shows its table and its voucher labels the counter; nothing needs a screen to post to it or
// read it.
books::Journal& JournalBookOf(System& system, books::Edition edition);

}  // namespace qurel::journal
