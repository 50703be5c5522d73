#pragma once
// The operations of the annual statements: the compute buttons, the deduction list and the print
// buttons of Form10 and Form30 (income statements) and Form11 and Form31 (balance sheets). Each is
// the shared statement engine applied to the whole year of the edition's journal.
//
// None of them guards itself: a failure abandons the operation with the generic message, the cells
// already written keep their new text and no file is touched.
#include "books/edition.h"
#include "screens/printout.h"
#include "screens/system.h"
#include "ui/form.h"

namespace qurel::statements {

// Form10_Command1_Click / Form30_Command1_Click. In the tax edition the rate files are read and
// checked first. Lines 1 to 43 are computed in order; then the deduction chosen in List1 is applied
// again to lines 44 and 45 (so they always belong to the line 43 on screen), or they are emptied when
// no deduction is chosen. The press is recorded with its basis (ReportState) once all of it is
// written, as stopped partway when it fails after writing a cell, since the balance sheet takes up
// its line 43.
void ComputeAnnualIncomeStatement(System& system, books::Edition edition);

// The annual income statement's line 43, the income before the blue-return deduction, as the annual
// balance sheet carries it to right row 24.
const std::string& AnnualProfitCarried(System& system, books::Edition edition);

// Form10_List1_Click / Form30_List1_Click: lines 44 and 45 for the chosen deduction.
void ChooseAnnualDeduction(System& system, books::Edition edition);

// Form11_Command1_Click / Form31_Command1_Click. In the tax edition the rate files are read and
// checked first; an income statement computed since its layout was loaded, but over another journal,
// other rates or another layout, or one whose computation stopped partway, stops the press with a
// message naming what changed (or the stop) and the button to press again, before anything is
// written. The opening balances come from the edition's balance-sheet registry (an empty cell
// counts as 0), right row 24 takes the text of the annual income statement's line 43.
void ComputeAnnualBalanceSheet(System& system, books::Edition edition);

// The printouts: Form10_Command3_Click, Form30_Command3_Click, Form11_Command3_Click,
// Form31_Command3_Click.
const PrintoutDescription& AnnualIncomeStatementPrintout(books::Edition edition);
const PrintoutDescription& AnnualBalanceSheetPrintout(books::Edition edition);

// Attaches the compute, deduction and print handlers of an annual statement screen.
void AttachAnnualIncomeStatementOperations(System& system, books::Edition edition, ui::Form& form);
void AttachAnnualBalanceSheetOperations(System& system, books::Edition edition, ui::Form& form);

}  // namespace qurel::statements
