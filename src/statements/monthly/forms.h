#pragma once
// The monthly (year-to-date) statements: the income statements Form5 (no-tax) and Form32 (tax) and the
// month-end balance sheets Form12 (no-tax) and Form33 (tax), with the hand-over labels between them.
#include <string>
#include <string_view>

#include "screens/system.h"
#include "statements/monthly/months.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

void DefineMonthlyStatementForms(System& system);

// The caption of a month's hand-over carrier (`MonthProfitCarrier`) once the statements menu has set
// it to not computed. Whether a carrier is computed is a state of its own (ReportState's carriers),
// not its caption: the caption each label is created with (its own name) counts as not computed as
// much as this one, and a month's balance sheet refuses either before it writes anything.
inline constexpr std::string_view kCarrierNotComputed = "";

// The hidden label on the edition's monthly balance sheet that carries month m's income before the
// blue-return deduction: January "Label2" to December "Label13" ("Label6(0)" for May in the tax
// edition, the only element of a label array).
std::string MonthProfitCarrier(books::Edition edition, int month);

// The label of the monthly income statement that names the balance-sheet month (Form5 "Label4",
// Form32 "Label3"), and the balance sheet's label that names the month to press.
std::string NextPageNoteLabel(books::Edition edition);
inline constexpr const char* kMonthPromptLabel = "Label14";

// Month m's button: Command<m> on the income statements, Command<m + 1> on the balance sheets.
std::string MonthlyIncomeStatementButton(int month);
std::string MonthEndBalanceSheetButton(int month);

// Whether a load of the monthly layouts sets the carriers back to not computed. The statements menu
// does, and empties the prompt with them, since the journal may have changed since they were written
// and the prompt would invite a press that is refused; the balance sheet's back button does not: a
// carrier written since the menu's load is still taken up as long as the journal, the rates and the
// income statement's layout are those it was computed over.
enum class CarrierReset { Keep, NotComputed };

// The monthly group's load, run by the statements menu's monthly button and by the balance sheet's
// back button (`leaving` is the screen that the button stands on), in this order: the carriers set to
// not computed and the prompt emptied when asked, before any file is read; both layout files read and
// checked, so that a refused one leaves the user on `leaving` with no screen changed; the
// income-statement layout, amount column emptied, into the monthly income statement, shown in place
// of `leaving`; the balance-sheet layout, balance columns emptied, into the monthly balance sheet; the
// income statement's note label emptied. A screen whose layout is loaded shows no month's figures
// (MonthlyFiguresOf).
void LoadMonthlyLayouts(System& system, books::Edition edition, const std::string& leaving, CarrierReset carriers);

// Every carrier of the edition not computed (its caption kCarrierNotComputed), the prompt empty.
void ResetMonthlyCarriers(System& system, books::Edition edition);
// The key of a month's carrier in ReportState's carriers ("Form12.Label2").
std::string CarrierKey(const MonthlyMonth& month);

}  // namespace qurel::statements
