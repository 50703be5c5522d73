#pragma once
// The four registry screens: the balance-sheet registries Form6 (no-tax) and Form23 (tax) and the
// income-statement registries Form7 (no-tax) and Form24 (tax).
//
// Each pair shares one set-up and one set of operations; the tables below hold what differs between
// the editions: the grid's columns, where each kind of cell sits, whether the tax classes and the
// suspense tax accounts exist, the registration lists with the cells that each choice writes, the
// rows that the totals add and the screens the buttons lead to.
#include <string>
#include <string_view>
#include <vector>

#include "accounts/default_charts.h"
#include "base/cell_table.h"
#include "books/registry_book.h"
#include "books/edition.h"
#include "books/table_file.h"
#include "screens/program_texts.h"
#include "ui/form.h"
#include "ui/grid_columns.h"

namespace qurel {
class System;

// Registers the four registry screens.
void DefineAccountForms(System& system);
}

namespace qurel::accounts {

// A registration list and the items the set-up fills it with, in display order.
struct RegistryList {
    std::string name;
    std::vector<std::string> items;
};

using ui::kNoColumn;

// A registration by list choice: the text chosen in `codeList` is compared exactly with the targets'
// codes in order; the first equal one receives the values, value i into column cols[i] of its row.
// Then the boxes and labels named to be cleared are emptied. With no code chosen nothing is written
// or emptied: a notice names the registration by the caption of `section` and the code as the screen
// names it (`codeName`).
struct RegistrationValue {
    enum Source { Box, List } source;
    std::string control;
};
struct RegistrationTarget {
    std::string code;  // as the list shows it
    int row;
    std::vector<int> cols;
};
struct Registration {
    std::string codeList{};  // empty: the screen has no such registration
    std::string section{};   // the label that names the registration on the screen
    // The code as the screen names it: the caption of the label beside the code list, or, where no
    // label stands beside it, the screen's instruction box.
    std::string codeName = "コードＮＯ";
    std::vector<RegistrationValue> values{};
    std::vector<RegistrationTarget> targets{};
    std::vector<std::string> clearBoxes{};
    std::vector<std::string> clearLabels{};
    std::string failureTitle = kProgramTitle;  // the title of the registration's own failure message
};

struct BalanceSheetRegistryEdition {
    std::string form;
    std::vector<ui::GridColumn> columns;
    // Columns of the asset side and of the liability/capital side; kNoColumn where the edition has none.
    int assetCode, assetName, assetClass, assetOpening;
    int rightCode, rightName, rightClass, rightOpening;
    bool suspenseTaxAccounts;  // 260 and 460 are fixed accounts, not named by the user
    std::string warningLine;   // the red label that reports unequal totals
    std::vector<RegistryList> lists;  // in the order the set-up fills them
    books::Edition edition;
    Registration naming, opening, taxClass;  // taxClass.codeList is empty in the no-tax edition
    // The rows whose opening balances the save adds into row 25, per side.
    std::vector<int> assetTotalRows, rightTotalRows;
    std::string nextForm;  // the income-statement registry screen of the edition
    std::string menuForm;
    std::string reloadButton;  // reads the file into the registry again
    std::string saveButton;    // writes the registry to its file
    std::string saveCaption;   // and its caption
};

struct IncomeStatementRegistryEdition {
    std::string form;
    std::vector<ui::GridColumn> columns;
    int codeColumn, captionColumn, classColumn;  // classColumn is kNoColumn in the no-tax edition
    bool taxCaptions;  // the tax edition's wording of lines 1, 34 and 39
    std::vector<RegistryList> lists;
    books::Edition edition;
    Registration naming;  // in the tax edition it writes the line's class too
    std::string menuForm;
    std::string reloadButton;  // reads the file into the registry again
    std::string saveButton;    // writes the registry to its file
    std::string saveCaption;   // and its caption
};

const BalanceSheetRegistryEdition& NoTaxBalanceSheetRegistry();
const BalanceSheetRegistryEdition& TaxBalanceSheetRegistry();
const IncomeStatementRegistryEdition& NoTaxIncomeStatementRegistry();
const IncomeStatementRegistryEdition& TaxIncomeStatementRegistry();
const BalanceSheetRegistryEdition& BalanceSheetRegistry(books::Edition edition);
const IncomeStatementRegistryEdition& IncomeStatementRegistry(books::Edition edition);

// The warning line's text when the save finds the totals of the two sides unequal.
inline constexpr const char* kUnbalanced = "貸借があいません";

// The row of the balance-sheet registry at which the save writes the totals.
inline constexpr int kTotalsRow = kBalanceSheetRows;

// The two registries of each edition, as the books name them.
using books::Registry;

// The registry's default chart of accounts into rows 1 to last (codes, names, default tax classes,
// preset balances); the header row is empty.
CellTable DefaultRegistryTable(books::Edition edition, Registry registry);
// The table a registry is born as in the books (books::Books, which the running system holds): the
// default chart (DefaultRegistryTable) under the registry screen's headers in row 0. The chart's
// layout in the registry's columns is the editions' tables above, so the accounts give it.
CellTable BornRegistryTable(books::Edition edition, Registry registry);
// The edition's registry table in the books (System::books), held for the whole run: the screen's
// headers and the rows. Born as BornRegistryTable gives it, so one whose file no start has read, and
// whose screen was never opened, reads as the default chart. The registry screen's grid shows it;
// every other reader reads it here, without opening any screen. Only the books' functions change it
// (books/registry_book.h: the loads, a registration, a save).
const CellTable& RegistryTableOf(System& system, books::Edition edition, Registry registry);
// The registry with what the books know of it beside its cells (its file, whether the edition's start
// took the file up, whether it holds a registration that its file does not), for the books' functions
// that load, register and save it.
books::RegistryBook& RegistryBookOf(System& system, books::Edition edition, Registry registry);
// The registry screen of the edition (Form6, Form7, Form23, Form24); its file is the books'
// (books::files::RegistryFile).
const std::string& RegistryForm(books::Edition edition, Registry registry);
// The caption of the registry screen's save button ("保　存", "保存").
const std::string& SaveCaption(books::Edition edition, Registry registry);
// Where the user saves what the registry holds: its screen, as the program names the registry
// (books::RegistryTitle), and its save button, by its caption: "貸借対照表（資産負債調）の「保　存」".
std::string WhereItIsSaved(books::Edition edition, Registry registry);
// The edition start's registry file, read and checked already (books::ReadRegistryFile), into the
// registry over its default chart; the registry counts as started (books::StartRegistry). No screen
// is made for it.
void StartRegistry(System& system, books::Edition edition, Registry registry, const books::TableText& read);
// Whether a registry holds input that its file does not: what the books find so (a registration since
// its last save or load, its file deleted behind the program: books::HoldsWhatItsFileDoesNot), or a
// text typed into a registration's box of its screen and not registered yet. A screen the user has
// left keeps its input: the balance-sheet registry's menu button leaves without saving, as does a
// button that saves before it leaves once its save was refused and the user said so, and the
// statements go on reading its cells.
bool RegistriesHoldUnsavedInput(System& system);
// The question asked at the end of the program over input not saved (RegistriesHoldUnsavedInput),
// naming each registry that holds some and the button that saves it (WhereItIsSaved).
std::string EndQuestionOverUnsavedInput(System& system);

// The screens' set-up steps, run once when the screen is first touched: the lists and the column
// widths (the cells are the registry's own: RegistryTableOf).
void LoadBalanceSheetRegistry(ui::Form& form, const BalanceSheetRegistryEdition& edition);
void LoadIncomeStatementRegistry(ui::Form& form, const IncomeStatementRegistryEdition& edition);
void Form6_Form_Load(ui::Form& form);
void Form23_Form_Load(ui::Form& form);
void Form7_Form_Load(ui::Form& form);
void Form24_Form_Load(ui::Form& form);

// The screens' controls as designed (handlers are attached by the registry operations).
void BuildForm6(ui::Form& form);
void BuildForm23(ui::Form& form);
void BuildForm7(ui::Form& form);
void BuildForm24(ui::Form& form);

// The screens' buttons: registrations, save, next page, reload, menu and the paid-support button
// (the print buttons are attached with the printouts).
void AttachRegistryOperations(System& system, ui::Form& form);

}  // namespace qurel::accounts
