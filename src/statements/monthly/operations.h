#pragma once
// The operations of the monthly statements: the month buttons of the monthly income statement (Form32
// in the tax edition) and of the month-end balance sheet (Form33), and their print buttons. A month
// button is one of two computations, the same for every month and both editions, applied to a row of
// the month table (months.h): the shared statement engine with the month's bound.
//
// None of them guards itself: a failure abandons the press with the generic message, the cells
// already written keep their new text and no file is touched.
#include "books/edition.h"
#include "screens/system.h"
#include <optional>
#include <string>

#include "screens/printout.h"
#include "statements/monthly/months.h"

namespace qurel::statements {

// The income statement's month m (Form32_Command1_Click to Form32_Command12_Click in the tax edition,
// each named beside its month in the month table): in the tax edition the rate files are read and
// checked first; then the note label names the month's balance sheet, line 1's amount cell is emptied
// and lines 1 to 43 are computed over the entries dated before the month's bound (lines 44 and 45 keep
// their text); last, line 43's text goes, as it stands, into the month's carrier on the balance sheet,
// recorded as computed over the journal, the rates and the income statement's layout of the press
// (ReportState), and the balance sheet's prompt names the month; a computation that stops partway
// records the month's carrier as stopped partway. The screen shows the month's figures once the lines
// are written (MonthlyFiguresOf), none while they are being written.
void ComputeMonthlyIncomeStatement(System& system, books::Edition edition, const MonthlyMonth& month);

// The balance sheet's month m (Form33_Command2_Click to Form33_Command13_Click in the tax edition): a
// carrier that is not computed stops the press with a message that names the income statement's month
// button, before anything is read or written; then the rates (tax edition) and every opening balance
// are read and checked; a carrier computed over another journal, other rates or another layout of the
// income statement, or left by a computation that stopped partway, stops the press with a message that
// names what changed (or the stop) and the button to press again; then the month-end sheet is
// computed: its rows over the entries dated before the month's bound, right row 24 the carrier's text. A press that writes shows the month's figures once it is
// done, none while it writes.
void ComputeMonthEndBalanceSheet(System& system, books::Edition edition, const MonthlyMonth& month);

// The printouts: Form32_Command14_Click, Form33_Command14_Click. The titles here are the screens'
// own; a printout's title line adds the period of the figures shown (MonthlyPrintoutTitle).
const PrintoutDescription& MonthlyIncomeStatementPrintout(books::Edition edition);
const PrintoutDescription& MonthEndBalanceSheetPrintout(books::Edition edition);

enum class MonthlyScreen { IncomeStatement, BalanceSheet };

// A monthly printout's title with the period of the month whose figures the screen shows, in
// half-width digits: on an income statement the year to that month's end, "月次損益計算書（1月～10月）"
// ("（1月）" for January alone); on a balance sheet the month's end, "月次貸借対照表（10月末）". With
// no month's figures shown the title stands alone.
std::string MonthlyPrintoutTitle(const std::string& title, MonthlyScreen screen, std::optional<int> month);

// Attaches the month buttons of the edition's monthly screens, one per row of its month table, and
// their print buttons.
void AttachMonthlyIncomeStatementOperations(System& system, books::Edition edition, ui::Form& form,
                                            const std::string& printButton);
void AttachMonthEndBalanceSheetOperations(System& system, books::Edition edition, ui::Form& form,
                                          const std::string& printButton);

}  // namespace qurel::statements
