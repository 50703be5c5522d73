#pragma once
// The journal screens form2 (no-tax) and Form25 (tax): their entry boxes, the grid that shows the
// edition's journal, and their buttons.
#include <functional>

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

}  // namespace qurel
