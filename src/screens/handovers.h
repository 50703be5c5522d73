#pragma once
// What one screen hands to another. Screens meet only through each other's captions and cells; each
// value that a screen reads from another screen has its accessor here, so that every such read stands
// in this one header. An accessor opens the screen it reads (a screen not opened yet is set up first,
// as when the user reaches it). The journal grid that the ledgers and statements read is
// journal::JournalViewOf (journal/journal_state.h); a month's income carried from the monthly income
// statement to its month-end balance sheet travels with its basis in statements::ReportState
// (statements/report_state.h), not through the screens.
#include <string>

#include "common/chart_geometry.h"
#include "common/edition.h"
#include "ui/grid.h"

namespace qurel {
class System;
}

namespace qurel::journal {

// The text that holds the edition's next new voucher number while no correction is pending: the
// no-tax journal screen's counter label, the tax journal screen's voucher label. The edition start
// and a replaced counter file write it; the next posting reads it.
std::string& CounterText(System& system, Edition edition);

}  // namespace qurel::journal

namespace qurel::statements {

// The annual income statement's line 43, the income before the blue-return deduction, as the annual
// balance sheet carries it to right row 24.
const std::string& AnnualProfitCarried(System& system, Edition edition);

// The month-by-month statement's January to June cells, which July, the first month of the second
// half, subtracts from the year to date as they stand.
const ui::Grid& FirstHalfMonthCells(System& system, Edition edition);

}  // namespace qurel::statements

namespace qurel::accounts {

// The registries' cells that other screens read, as they stand (saved or not). The journal's names
// and classes come from AccountName and RegisteredTaxClass, the statements' openings from
// RegistryOpeningBalance and RegistryWideOpening (account_chart.h); these give the cells themselves.

// The balance-sheet registry's code cell and opening-balance cell of a row's side.
const std::string& RegistryCodeCell(System& system, Edition edition, int row, chart::Side side);
const std::string& RegistryOpeningCell(System& system, Edition edition, int row, chart::Side side);

}  // namespace qurel::accounts
