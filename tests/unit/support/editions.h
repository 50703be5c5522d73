#pragma once
// Each edition's screens as the tests reach them: the forms, the buttons that lead from one to the
// next, the boxes and lists a user fills in, the grid columns the tests read and the data files.
// Written out by hand, apart from the program's own tables, so that a test that walks the screens
// by these names also checks the names the program gives them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "books/edition.h"

namespace qurel::testing {

struct EditionCase {
    books::Edition edition;
    bool tax;
    const char* name;  // in a test's trace

    // The edition choice (Form18) and the main menu.
    const char* editionButton;
    const char* mainMenu;
    const char* settingsButton, *journalButton, *statementsButton, *endButton;

    // The settings screen, whose registryButton opens the balance-sheet registry.
    const char* settings, *registryButton;
    // The balance-sheet registry: a free account named, an opening balance, a default tax class (the
    // last empty in the no-tax edition); the menu button leaves without saving.
    const char* registry;
    const char* nameList, *nameBox, *nameOk;
    const char* openingList, *openingBox, *openingOk;
    const char* classCodeList, *classList, *classOk;
    const char* registrySave, *registryNextPage, *registryMenuButton;
    const char* registryReload;  // the file-open button: the registry file loaded again
    // The income-statement registry (the balance-sheet registry's next page): a free line named, with
    // its class in the tax edition (no class list in the no-tax edition); the menu button saves first.
    const char* incomeRegistry;
    const char* lineList, *lineBox, *lineClassList, *lineOk;
    const char* incomeRegistryMenuButton;

    // The journal screen; the class lists are empty in the no-tax edition.
    const char* journal;
    const char* postButton, *ledgerButton, *journalMenuButton;
    const char* amountBox;
    const char* debitClassList, *creditClassList;
    // The ledger screen (its ledgerButton on the journal): the computing buttons, the account
    // ledger's first (the code in Text1), then the tax ledgers; the column of the balance.
    const char* ledger;
    std::vector<const char*> ledgerButtons;
    int ledgerBalanceCol;

    // The statements menu and the report screens.
    const char* statementsMenu;
    const char* annualIncome, *annualBalance;
    const char* monthlyIncome, *monthlyBalance;
    const char* monthlyNextPage;  // on the monthly income statement: its balance sheet
    const char* noteLabel;        // on the monthly income statement: the label that names the balance-sheet month
    std::vector<std::string> carriers;  // on the monthly balance sheet: the hidden labels that carry each
                                        // month's income, January to December
    const char* firstHalf, *secondHalf;
    const char* toSecondHalf;          // on the first half
    const char* secondHalfMenuButton;  // on the second half
    std::vector<const char*> firstHalfButtons;   // the quarter buttons of January to June, in order
    std::vector<const char*> secondHalfButtons;  // of July to December: the third quarter's two, then the fourth's
    int amountCol;           // the income statements' amount column, the first month's on the half-year screens
    int assetCol, rightCol;  // the balance sheets' balance columns, and the registry's opening balances

    // The data files, and the cells of a registry file's line.
    const char* journalFile, *balanceSheetFile, *incomeStatementFile;
    int balanceCells, incomeCells;
    const char* salesCaption;  // line 1 of the default income-statement chart
};

inline const EditionCase kNoTaxEdition{
    .edition = books::Edition::NoTax,
    .tax = false,
    .name = "no-tax",
    .editionButton = "Command1",
    .mainMenu = "Form13",
    .settingsButton = "Command1",
    .journalButton = "Command2",
    .statementsButton = "Command3",
    .endButton = "Command7",
    .settings = "Form4",
    .registryButton = "Command2",
    .registry = "Form6",
    .nameList = "List1",
    .nameBox = "Text1",
    .nameOk = "Command2",
    .openingList = "List2",
    .openingBox = "Text2",
    .openingOk = "Command3",
    .classCodeList = "",
    .classList = "",
    .classOk = "",
    .registrySave = "Command5",
    .registryNextPage = "Command1",
    .registryMenuButton = "Command6",
    .registryReload = "Command4",
    .incomeRegistry = "Form7",
    .lineList = "List1",
    .lineBox = "Text1",
    .lineClassList = "",
    .lineOk = "Command1",
    .incomeRegistryMenuButton = "Command6",
    .journal = "form2",
    .postButton = "Command1",
    .ledgerButton = "Command5",
    .journalMenuButton = "Command6",
    .amountBox = "Text4",
    .debitClassList = "",
    .creditClassList = "",
    .ledger = "Form3",
    .ledgerButtons = {"Command1"},
    .ledgerBalanceCol = 6,
    .statementsMenu = "Form9",
    .annualIncome = "Form10",
    .annualBalance = "Form11",
    .monthlyIncome = "Form5",
    .monthlyBalance = "Form12",
    .monthlyNextPage = "Command14",
    .noteLabel = "Label4",
    .carriers = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
                 "Label11", "Label12", "Label13"},
    .firstHalf = "Form8",
    .secondHalf = "Form17",
    .toSecondHalf = "Command2",
    .secondHalfMenuButton = "Command2",
    .firstHalfButtons = {"Command1", "Command6", "Command4", "Command7"},
    .secondHalfButtons = {"Command1", "Command3", "Command5", "Command9"},
    .amountCol = 2,
    .assetCol = 2,
    .rightCol = 5,
    .journalFile = "data03ca.txt",
    .balanceSheetFile = "data03ba.txt",
    .incomeStatementFile = "data03sa.txt",
    .balanceCells = 6,
    .incomeCells = 3,
    .salesCaption = "売上（雑収入含む）",
};

inline const EditionCase kTaxEdition{
    .edition = books::Edition::Tax,
    .tax = true,
    .name = "tax",
    .editionButton = "Command2",
    .mainMenu = "Form19",
    .settingsButton = "Command4",
    .journalButton = "Command5",
    .statementsButton = "Command6",
    .endButton = "Command1",
    .settings = "Form22",
    .registryButton = "Command2",
    .registry = "Form23",
    .nameList = "List1",
    .nameBox = "Text1",
    .nameOk = "Command1",
    .openingList = "List2",
    .openingBox = "Text2",
    .openingOk = "Command2",
    .classCodeList = "List4",
    .classList = "List3",
    .classOk = "Command3",
    .registrySave = "Command8",
    .registryNextPage = "Command4",
    .registryMenuButton = "Command5",
    .registryReload = "Command7",
    .incomeRegistry = "Form24",
    .lineList = "List2",
    .lineBox = "Text1",
    .lineClassList = "List1",
    .lineOk = "Command1",
    .incomeRegistryMenuButton = "Command2",
    .journal = "Form25",
    .postButton = "Command2",
    .ledgerButton = "Command1",
    .journalMenuButton = "Command3",
    .amountBox = "Text5",
    .debitClassList = "List1",
    .creditClassList = "List2",
    .ledger = "Form27",
    .ledgerButtons = {"Command3", "Command5", "Command6"},
    .ledgerBalanceCol = 7,
    .statementsMenu = "Form29",
    .annualIncome = "Form30",
    .annualBalance = "Form31",
    .monthlyIncome = "Form32",
    .monthlyBalance = "Form33",
    .monthlyNextPage = "Command13",
    .noteLabel = "Label3",
    .carriers = {"Label2", "Label3", "Label4", "Label5", "Label6(0)", "Label7", "Label8", "Label9", "Label10",
                 "Label11", "Label12", "Label13"},
    .firstHalf = "Form34",
    .secondHalf = "Form35",
    .toSecondHalf = "Command5",
    .secondHalfMenuButton = "Command5",
    .firstHalfButtons = {"Command1", "Command2", "Command3", "Command4"},
    .secondHalfButtons = {"Command1", "Command2", "Command3", "Command4", "Command7"},
    .amountCol = 3,
    .assetCol = 3,
    .rightCol = 7,
    .journalFile = "data03ca2.txt",
    .balanceSheetFile = "data03ba2.txt",
    .incomeStatementFile = "data03sa2.txt",
    .balanceCells = 8,
    .incomeCells = 4,
    .salesCaption = "売上（雑収入含）",
};

inline const EditionCase& EditionCaseOf(books::Edition edition) {
    return edition == books::Edition::Tax ? kTaxEdition : kNoTaxEdition;
}

// Both editions, as the parameters of a test over them.
inline const EditionCase* const kEditions[] = {&kNoTaxEdition, &kTaxEdition};
inline std::string EditionTestName(const ::testing::TestParamInfo<const EditionCase*>& info) {
    return info.param->tax ? "Tax" : "NoTax";
}
inline void PrintTo(const EditionCase* e, std::ostream* out) { *out << e->name; }

}  // namespace qurel::testing
