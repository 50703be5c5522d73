#pragma once
// The printouts of the four registry screens.
#include "screens/printout.h"
#include "ui/form.h"

namespace qurel {

// Form6: the no-tax balance-sheet registry.
const PrintoutDescription& BalanceSheetRegistryPrintout();
// Form7: the no-tax income-statement registry.
const PrintoutDescription& IncomeStatementRegistryPrintout();
// Form23: the tax-edition balance-sheet registry.
const PrintoutDescription& TaxBalanceSheetRegistryPrintout();
// Form24: the tax-edition income-statement registry (its spare column 3 is not printed).
const PrintoutDescription& TaxIncomeStatementRegistryPrintout();

class System;

// The print buttons of the registry screens: Form6_Command7_Click, Form7_Command2_Click,
// Form23_Command6_Click and Form24_Command3_Click. Attaches the one that belongs to the form.
void AttachRegistryPrinting(System& system, ui::Form& form);

}  // namespace qurel
