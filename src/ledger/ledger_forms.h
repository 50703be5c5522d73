#pragma once
// The ledger screens Form3 (no-tax) and Form27 (tax), the ledger help page Form28, and their printouts.
#include <cstdint>
#include <optional>
#include <string>

#include "books/books_version.h"
#include "books/edition.h"
#include "screens/printout.h"
#include "ledger/ledger.h"

namespace qurel {
class System;

// Registers the ledger screens and the ledger help page.
void DefineLedgerForms(System& system);
}

namespace qurel::ledger {

// The name a ledger shows for a code: the account chart's name (a user-named account's registry
// cell as it stands), in the ledgers' own spelling for 700 "売上（雑収入含）", 1030 "貸倒引当金（戻入）"
// and 1080 "貸倒引当金（繰入）". None for a code outside the chart, and in the tax edition for 260 and
// 460, whose ledgers are the suspense-tax buttons'.
std::optional<std::string> LedgerAccountName(System& system, books::Edition edition, std::int32_t code);

// The build of one ledger on its screen: the buttons "ＯＫ" / "Ｏ　Ｋ", "仮払消費税" and "仮受消費税".
// It reads the typed code, the rates, the registry's opening and the journal (books::JournalViewOf),
// and hands them to the ledger engine (ledger.h).
void BuildLedger(System& system, const LedgerKind& kind);

// What a ledger build reads of the books besides the journal: the registries (its opening line and
// its name) and the rates it read (the tax edition's; none in the no-tax edition). The one rule of
// what a ledger records with its lines and compares when its screen shows again.
inline books::BooksRead LedgerReads(std::optional<books::tax::TaxRates> rates) {
    return {.registries = true, .rates = rates};
}

// What a ledger screen keeps besides its controls, for the whole run: the books that the ledger it
// shows was built over (their version, books::Books::version: the journal its lines come from, the
// registries its opening line and its name come from, the rates it read); none while the screen shows
// no ledger (none built yet, emptied by "クリアー" or by starting afresh, or a typed code that is no
// account code).
struct LedgerState {
    std::optional<books::BooksVersion> builtOver;
};
LedgerState& LedgerStateOf(System& system, books::Edition edition);

// The journal's "画面元帳": the ledger screen shows and the journal hides. A ledger screen shows a
// ledger only over the books it was built from (SameBooks): where they have changed since (a posting,
// a correction, a load of another file, a registration), the screen starts afresh: the grid holds its
// set-up headers and one empty row, the code box and the name line are empty; a load of the same file
// is no change. Otherwise it shows as it was left, except in the tax edition, whose screen starts
// afresh every time (LedgerScreen::alwaysAfresh).
void OpenLedgerScreen(System& system, books::Edition edition);

// The printout of an edition's ledger screen; the title is the name line followed by "勘定".
const PrintoutDescription& LedgerPrintout(books::Edition edition);

}  // namespace qurel::ledger
