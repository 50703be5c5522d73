#pragma once
// The ledger screens Form3 (no-tax) and Form27 (tax), the ledger help page Form28, and their printouts.
#include "accounts/edition.h"
#include "common/printout.h"

namespace qurel::ledger {

// The printout of an edition's ledger screen; the title is the name line followed by "勘定".
const PrintoutDescription& LedgerPrintout(Edition edition);

}  // namespace qurel::ledger
