#pragma once
// What every statement press of the system reads besides its own screen: the edition's journal grid
// and, in the tax edition, the two rates.
#include "accounts/edition.h"
#include "app/system.h"
#include "common/tax_rule.h"
#include "statements/engine/journal_sums.h"

namespace qurel::statements {

// The edition's JournalGrid (form2, Form25) as the statements read it.
JournalView StatementJournal(System& system, Edition edition);

// The two rate files, read and checked; a press reads them before it writes anything.
tax::TaxRates ReadStatementRates(System& system);

}  // namespace qurel::statements
