#pragma once
// The journal screens form2 (no-tax) and Form25 (tax) with their JournalGrids and buttons.
#include <functional>

namespace qurel {

class System;

// What the journal screens reach beyond their own group, given by the program that registers them.
struct JournalScreenLinks {
    // The tax-edition journal's "画面元帳": the ledger screen shows, the journal hides, and the
    // ledger screen starts afresh (ledger::LedgerReset).
    std::function<void(System&)> openTaxLedgerAfresh;
};

// Registers the two journal screens.
void DefineJournalForms(System& system, JournalScreenLinks links);

}  // namespace qurel
