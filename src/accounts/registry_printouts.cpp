/*
 * Describes how the grid of a registry screen is laid out on paper and wires the print buttons to
 * it. Each description is a function-local static, built on its first use and shared by later
 * prints. A table pairs a form and button with the function that returns its description;
 * attaching walks that table, and a click hands the desktop, the form's grid and the description
 * to PrintGrid.
 */
#include "accounts/registry_printouts.h"

#include "screens/form_names.h"
#include "screens/system.h"

namespace qurel {

const PrintoutDescription& BalanceSheetRegistryPrintout() {
    // The sheet is two blocks of three columns with the same rules: columns 3 to 5 repeat 0 to 2
    // shifted by 4200, as 900 becomes 5100 and 3600 becomes 7800. Moving one block means moving
    // the other.
    static const PrintoutDescription d{"貸借対照表(資産負債調)",
                                       3900,
                                       {{0, 900, RightRule(5)},
                                        {1, 1900, FirstRule(9)},
                                        {2, 3600, RightRule(12)},
                                        {3, 5100, RightRule(5)},
                                        {4, 6100, FirstRule(9)},
                                        {5, 7800, RightRule(12)}}};
    return d;
}

const PrintoutDescription& IncomeStatementRegistryPrintout() {
    static const PrintoutDescription d{
        "損益計算書", 2200, {{0, 900, RightRule(5)}, {1, 1900, FirstRule(15)}, {2, 3900, RightRule(11)}}};
    return d;
}

const PrintoutDescription& TaxBalanceSheetRegistryPrintout() {
    // Here the two blocks of four are not shifted evenly: 900 goes to 5600 but 3400 to 8400, so
    // each position is set by itself.
    static const PrintoutDescription d{"開始貸借対照表",
                                       4900,
                                       {{0, 900, RightRule(5)},
                                        {1, 1900, FirstRule(9)},
                                        {2, 3400, FirstRule(4)},
                                        {3, 4400, RightRule(11)},
                                        {4, 5600, RightRule(5)},
                                        {5, 6400, FirstRule(9)},
                                        {6, 8400, FirstRule(4)},
                                        {7, 9400, RightRule(11)}}};
    return d;
}

const PrintoutDescription& TaxIncomeStatementRegistryPrintout() {
    static const PrintoutDescription d{
        "損益計算書", 4900, {{0, 900, RightRule(5)}, {1, 1900, FirstRule(15)}, {2, 3900, RightRule(9)}}};
    return d;
}

namespace {

struct RegistryPrinting {
    const char* form;
    const char* button;
    // A function pointer, so filling the table builds no description.
    const PrintoutDescription& (*printout)();
};

const RegistryPrinting kRegistryPrinting[] = {
    {kNoTaxBalanceSheetRegistry.name, "Command7", BalanceSheetRegistryPrintout},          // Form6_Command7_Click
    {kNoTaxIncomeStatementRegistry.name, "Command2", IncomeStatementRegistryPrintout},       // Form7_Command2_Click
    {kTaxBalanceSheetRegistry.name, "Command6", TaxBalanceSheetRegistryPrintout},      // Form23_Command6_Click
    {kTaxIncomeStatementRegistry.name, "Command3", TaxIncomeStatementRegistryPrintout},   // Form24_Command3_Click
};

}  // namespace

// The form's buttons must exist before this runs; a form without a row is left untouched.
void AttachRegistryPrinting(System& system, ui::Form& form) {
    for (const auto& p : kRegistryPrinting) {
        if (form.name() != p.form) continue;
        auto printout = p.printout;
        // The handler keeps a reference to the form, which must outlive it, and fetches the grid
        // at the click, so the print shows what the grid holds then.
        form.button(p.button).onClick = [&system, &form, printout] {
            PrintGrid(system.desktop, form.grid(), printout());
        };
    }
}

}  // namespace qurel
