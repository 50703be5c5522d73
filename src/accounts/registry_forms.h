#pragma once
// The four registry screens: the balance-sheet registries Form6 (no-tax) and Form23 (tax) and the
// income-statement registries Form7 (no-tax) and Form24 (tax).
//
// Each pair shares one set-up; the tables below hold what differs between the editions: the grid's
// columns, where each kind of cell sits, whether the tax classes and the suspense tax accounts exist,
// and the registration lists. The registry handlers find their cells through the same tables.
#include <string>
#include <string_view>
#include <vector>

#include "accounts/default_charts.h"
#include "ui/form.h"

namespace qurel::accounts {

struct RegistryColumn {
    std::string_view header;
    int widthTwips;
};

// A registration list and the items the set-up fills it with, in display order.
struct RegistryList {
    std::string name;
    std::vector<std::string> items;
};

inline constexpr int kNoColumn = -1;

struct BalanceSheetRegistryEdition {
    std::string form;
    std::string file;  // the registry file's name in the data folder
    std::vector<RegistryColumn> columns;
    // Columns of the asset side and of the liability/capital side; kNoColumn where the edition has none.
    int assetCode, assetName, assetClass, assetOpening;
    int rightCode, rightName, rightClass, rightOpening;
    bool suspenseTaxAccounts;  // 260 and 460 are fixed accounts, not named by the user
    std::string warningLine;   // the red label that reports unequal totals
    std::vector<RegistryList> lists;
};

struct IncomeStatementRegistryEdition {
    std::string form;
    std::string file;
    std::vector<RegistryColumn> columns;
    int codeColumn, captionColumn, classColumn;  // classColumn is kNoColumn in the no-tax edition
    bool taxCaptions;  // the tax edition's wording of lines 1, 34 and 39
    std::vector<RegistryList> lists;
};

const BalanceSheetRegistryEdition& NoTaxBalanceSheetRegistry();
const BalanceSheetRegistryEdition& TaxBalanceSheetRegistry();
const IncomeStatementRegistryEdition& NoTaxIncomeStatementRegistry();
const IncomeStatementRegistryEdition& TaxIncomeStatementRegistry();

// The screens' set-up steps, run once when the screen is first touched.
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

}  // namespace qurel::accounts
