#pragma once
// The month-by-month income statements: the first-half screens Form8 (no-tax) and Form34 (tax), January
// to June, and the second-half screens Form17 (no-tax) and Form35 (tax), July to December.
#include <string>

#include "screens/printout.h"
#include "screens/system.h"
#include "statements/report_layouts.h"

namespace qurel::statements {

void DefineMonthByMonthForms(System& system);

// Opens a half-year screen of the edition in place of the screen `leaving`: the income-statement layout
// read and checked (a refused file leaves the user on `leaving`), put into its grid with every month
// column emptied, the screen shown, then its header row and widths
// written (these screens have no set-up of their own). The statements menu opens the first half; the
// first half's next-page button opens the second.
void OpenMonthByMonthScreen(System& system, books::Edition edition, Half half, const std::string& leaving);

// The header of a month's column on the half-year screens ("１月" to "１２月").
const std::string& MonthByMonthHeader(int month);

// The printout of a half-year screen.
const PrintoutDescription& MonthByMonthPrintout(books::Edition edition, Half half);

}  // namespace qurel::statements
