#pragma once
// The journal screens form2 (no-tax) and Form25 (tax): their entry boxes, the grid that shows the
// edition's journal, and their buttons.
#include <functional>

#include "base/cell_table.h"
#include "books/edition.h"

namespace qurel {

class System;

// What the journal screens reach beyond their own group, given by the program that registers them.
struct JournalScreenLinks {
    // The journal's "画面元帳": the edition's ledger screen shows and the journal hides; the ledger
    // screen shows a ledger only over the journal it was built from (ledger::OpenLedgerScreen).
    std::function<void(System&, books::Edition)> openLedger;
};

// Registers the two journal screens.
void DefineJournalForms(System& system, JournalScreenLinks links);

namespace journal {
// The table an edition's journal is born as in the books (books::Books, which the running system
// holds): no entry, under the journal screen's column headers in row 0. The screen shows that table
// from its creation and writes none of its cells as it is made.
CellTable BornJournalTable(books::Edition edition);
}  // namespace journal

}  // namespace qurel
