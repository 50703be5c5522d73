#pragma once
// The quarter buttons of the month-by-month screens: the quarter computation of quarters.h applied to
// the edition's journal and the screens' grids.
//
// A quarter button pressed before the cells it reads have been written is not blocked: it writes the
// lines it can and then stops at the first empty cell it reads, with a notice that names the cell's
// line and month and the button, by its screen and caption, to press first; the cells already written
// keep their new text. But cells that an earlier press of its run wrote over another journal, other
// rates or another layout than the press's own screen holds, or left when it stopped partway, are
// never read: the press is refused before it writes anything, with a message naming what changed (or
// the press that stopped) and the button to press again.
#include "books/edition.h"
#include "screens/system.h"
#include "statements/by_month/quarters.h"
#include "statements/report_layouts.h"
#include "ui/form.h"

namespace qurel::statements {

// "月次推移損益計算書（1月～6月）": a half-year screen as the user tells it from the other, in the
// notices and on its printout.
std::string MonthByMonthTitle(Half half);

// The click of a quarter button (Form8_Command1_Click and the others named in the button table): a
// screen emptied by the second half's menu button refuses it; then the rates (tax edition) are read
// and checked, the earlier presses of its run checked, and the button's lines computed; the press is
// recorded with its basis (ReportState) once every line is written, as stopped partway when it fails
// after writing a cell.
void PressQuarterButton(System& system, const QuarterButton& button);

// The month-by-month statement's January to June cells, which July, the first month of the second
// half, subtracts from the year to date as they stand.
const CellTable& FirstHalfMonthCells(System& system, books::Edition edition);

// Attaches the screen's quarter buttons: those of the button table whose quarter it shows.
void AttachQuarterButtons(System& system, books::Edition edition, Half half, ui::Form& form);

}  // namespace qurel::statements
