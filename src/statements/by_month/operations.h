#pragma once
// The operations of the month-by-month screens: the quarter buttons (the quarter computation of
// quarters.h applied to the edition's JournalGrid and the screens' grids) and the print buttons.
//
// No quarter button guards itself or is blocked: pressed before the cells it reads have been
// written, it writes the lines it can and then fails at the first empty cell it reads, with the
// generic message; the cells already written keep their new text.
#include "accounts/edition.h"
#include "app/system.h"
#include "common/printout.h"
#include "statements/by_month/quarters.h"
#include "statements/report_layouts.h"
#include "ui/form.h"

namespace qurel::statements {

// The click of a quarter button (Form8_Command1_Click, ..., Form17_Command9_Click).
void PressQuarterButton(System& system, const QuarterButton& button);

// The printout of a half-year screen (Form8_Command3_Click, Form17_Command4_Click): the title at
// `titleX`, the code right-aligned in four characters, the first 15 characters of the caption and the
// six month cells right-aligned in eleven, every amount whole.
PrintoutDescription MonthByMonthPrintout(Edition edition, int titleX);

// Attaches the screen's quarter buttons (those of the button table whose quarter it shows) and, when
// `printButton` is given, its print button.
void AttachMonthByMonthOperations(System& system, Edition edition, Half half, ui::Form& form,
                                  const std::string& printButton, int printTitleX);

}  // namespace qurel::statements
