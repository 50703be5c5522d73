#pragma once
// An edition's journal, held by the running system; what a journal screen keeps besides its controls,
// for the whole run; and the journal as the ledgers and statements read it.
#include <optional>

#include "common/edition.h"
#include "common/journal_view.h"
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
    // The grid holds a journal that the program took up from the journal file or wrote there (a
    // load of a file that exists, a store): should the file be missing later, it was deleted behind
    // the screen, and the grid keeps that journal for the next store to write back whole.
    bool fileTakenUp = false;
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

}  // namespace qurel::journal
