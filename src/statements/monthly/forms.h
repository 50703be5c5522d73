#pragma once
// The monthly (year-to-date) statements: the income statements Form5 (no-tax) and Form32 (tax) and the
// month-end balance sheets Form12 (no-tax) and Form33 (tax), with the hand-over labels between them.
#include <string>
#include <string_view>

#include "app/system.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

void DefineMonthlyStatementForms(System& system);

// A month's hand-over carrier (`MonthProfitCarrier`) whose month has not been computed on the income
// statement since the statements menu last loaded the monthly layouts: the empty caption. When the
// screen is created each carrier holds its own name, as designed; the menu's load, which always comes
// before the screen can be reached, replaces it. A computed carrier always holds line 43 as an amount,
// never the empty text, so the empty caption cannot pass for a figure: the month's balance sheet
// refuses it before it writes anything.
inline constexpr std::string_view kCarrierNotComputed = "";

// The hidden label on the edition's monthly balance sheet that carries month m's income before the
// blue-return deduction: January "Label2" to December "Label13" ("Label6(0)" for May in the tax
// edition, the only element of a label array).
std::string MonthProfitCarrier(Edition edition, int month);

// The label of the monthly income statement that names the balance-sheet month (Form5 "Label4",
// Form32 "Label3"), and the balance sheet's label that names the month to press.
std::string NextPageNoteLabel(Edition edition);
inline constexpr const char* kMonthPromptLabel = "Label14";

// Month m's button: Command<m> on the income statements, Command<m + 1> on the balance sheets.
std::string MonthlyIncomeStatementButton(int month);
std::string MonthEndBalanceSheetButton(int month);

// Whether a load of the monthly layouts sets the carriers back to not computed. The statements menu
// does, and empties the prompt with them, since the journal may have changed since they were written
// and the prompt would invite a press that is refused; the balance sheet's back button
// does not, since nothing can have changed the journal or the registries since the menu's load, so a
// carrier written since then still holds the income of the journal on screen.
enum class CarrierReset { Keep, NotComputed };

// The monthly group's load, run by the statements menu's monthly button and by the balance sheet's
// back button (`leaving` is the screen that the button stands on): the income-statement layout into
// the monthly income statement, shown in place of `leaving`; the balance-sheet layout, balance columns
// emptied, into the monthly balance sheet; the income statement's note label emptied; the carriers
// set to not computed and the prompt emptied when asked. A screen whose layout is loaded shows no
// month's figures (System::monthlyFigures).
void LoadMonthlyLayouts(System& system, Edition edition, const std::string& leaving, CarrierReset carriers);

}  // namespace qurel::statements
