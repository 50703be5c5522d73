#pragma once
// The annual statements: the income statements Form10 (no-tax) and Form30 (tax) and the balance
// sheets Form11 (no-tax) and Form31 (tax).
#include <string>

#include "screens/system.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

void DefineAnnualStatementForms(System& system);

// The statements menu's annual button: both layout files are read and checked first, so that a refused
// one leaves the user on `leaving` with nothing changed; then the income-statement layout, amount
// column emptied, into the edition's annual income statement, which is shown in place of `leaving`,
// and the balance-sheet layout, balance columns emptied, into the annual balance sheet (shown later by
// the income statement's next page).
void OpenAnnualStatements(System& system, books::Edition edition, const std::string& leaving);

}  // namespace qurel::statements
