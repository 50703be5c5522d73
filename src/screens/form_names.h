#pragma once
// The program's screens, each declared once: the C++ name the code uses, the form name that the
// scripts, tests and window tour know it by, the title its window opens with, and what it is.
//
// Most screens carry their form name in the title bar, letter case included ("form4", "form7"); the
// consent screen, the tax-edition journal and the ledger help page carry a text of their own.
#include <string_view>

namespace qurel {

struct FormName {
    const char* name;         // the form's name: "Form13", "form2"
    const char* title;        // what its window's title bar shows when it first opens
    const char* description;  // what the screen is
};

// Start-up.
inline constexpr FormName kConsent{"Form1", "メニー", "consent screen: the terms of use, agreement and Ｏ　Ｋ"};
inline constexpr FormName kEditionChoice{"Form18", "Form18", "edition choice: the two editions, filing support, about"};
inline constexpr FormName kAboutAuthor{"Form36", "Form36", "about-the-author page, on top of the screen that opens it"};
inline constexpr FormName kFilingSupport{"Form37", "Form37", "filing-support page (a shipped document)"};

// Main menus, settings and explanation pages.
inline constexpr FormName kNoTaxMenu{"Form13", "Form13", "main menu of the no-tax edition"};
inline constexpr FormName kTaxMenu{"Form19", "Form19", "main menu of the tax edition, with the two tax rates"};
inline constexpr FormName kNoTaxSettings{"Form4", "form4", "settings of the no-tax edition: name, data files"};
inline constexpr FormName kTaxSettings{"Form22", "Form22", "settings of the tax edition: name, data files"};
inline constexpr FormName kNoTaxExplanation1{"Form14", "Form14", "explanation page 1 of the no-tax edition"};
inline constexpr FormName kNoTaxExplanation2{"Form15", "Form15", "explanation page 2 of the no-tax edition"};
inline constexpr FormName kTaxExplanation1{"Form20", "Form20", "explanation page 1 of the tax edition"};
inline constexpr FormName kTaxExplanation2{"Form21", "Form21", "explanation page 2 of the tax edition"};

// Paid support.
inline constexpr FormName kSupportMenu{"Form39", "Form39", "paid-support menu"};
inline constexpr FormName kSupportBookkeeping{"Form40", "Form40", "paid support: bookkeeping by telephone"};
inline constexpr FormName kSupportTaxReturn{"Form41", "Form41", "paid support: the tax return"};
inline constexpr FormName kSupportConsultation{"Form42", "Form42", "paid support: tax consultation"};
inline constexpr FormName kSupportNoBookkeeper{"Form43", "Form43", "paid support: for those who cannot keep books"};

// Registries: account names, opening balances and tax classes.
inline constexpr FormName kNoTaxBalanceSheetRegistry{"Form6", "Form6", "balance-sheet registry of the no-tax edition"};
inline constexpr FormName kTaxBalanceSheetRegistry{"Form23", "Form23", "balance-sheet registry of the tax edition"};
inline constexpr FormName kNoTaxIncomeStatementRegistry{"Form7", "form7",
                                                        "income-statement registry of the no-tax edition"};
inline constexpr FormName kTaxIncomeStatementRegistry{"Form24", "Form24", "income-statement registry of the tax edition"};

// Journal and ledger.
inline constexpr FormName kNoTaxJournal{"form2", "form2", "journal screen of the no-tax edition"};
inline constexpr FormName kTaxJournal{"Form25", "入力画面（仕訳日記帳）", "journal screen of the tax edition"};
inline constexpr FormName kNoTaxJournalHelp{"Form16", "Form16", "journal help page of the no-tax edition"};
inline constexpr FormName kTaxJournalHelp{"Form26", "Form26", "journal help page of the tax edition"};
inline constexpr FormName kNoTaxLedger{"Form3", "form3", "account ledger of the no-tax edition"};
inline constexpr FormName kTaxLedger{"Form27", "Form27", "account, input-tax and output-tax ledgers of the tax edition"};
inline constexpr FormName kTaxLedgerHelp{"Form28", "ヘルプ", "ledger help page of the tax edition"};

// Statements.
inline constexpr FormName kNoTaxStatementsMenu{"Form9", "Form9", "statements menu of the no-tax edition"};
inline constexpr FormName kTaxStatementsMenu{"Form29", "Form29", "statements menu of the tax edition"};
inline constexpr FormName kNoTaxAnnualIncomeStatement{"Form10", "Form10", "annual income statement, no-tax edition"};
inline constexpr FormName kNoTaxAnnualBalanceSheet{"Form11", "Form11", "annual balance sheet, no-tax edition"};
inline constexpr FormName kTaxAnnualIncomeStatement{"Form30", "Form30", "annual income statement, tax edition"};
inline constexpr FormName kTaxAnnualBalanceSheet{"Form31", "Form31", "annual balance sheet, tax edition"};
inline constexpr FormName kNoTaxMonthlyIncomeStatement{"Form5", "Form5", "monthly income statement, no-tax edition"};
inline constexpr FormName kNoTaxMonthEndBalanceSheet{"Form12", "Form12", "month-end balance sheet, no-tax edition"};
inline constexpr FormName kTaxMonthlyIncomeStatement{"Form32", "Form32", "monthly income statement, tax edition"};
inline constexpr FormName kTaxMonthEndBalanceSheet{"Form33", "Form33", "month-end balance sheet, tax edition"};
inline constexpr FormName kNoTaxFirstHalf{"Form8", "Form8", "month-by-month income statement, January to June, no-tax"};
inline constexpr FormName kNoTaxSecondHalf{"Form17", "Form17", "month-by-month income statement, July to December, no-tax"};
inline constexpr FormName kTaxFirstHalf{"Form34", "Form34", "month-by-month income statement, January to June, tax"};
inline constexpr FormName kTaxSecondHalf{"Form35", "Form35", "month-by-month income statement, July to December, tax"};

// Every screen of the program.
inline constexpr const FormName* kForms[] = {
    &kConsent,
    &kEditionChoice,
    &kAboutAuthor,
    &kFilingSupport,
    &kNoTaxMenu,
    &kTaxMenu,
    &kNoTaxSettings,
    &kTaxSettings,
    &kNoTaxExplanation1,
    &kNoTaxExplanation2,
    &kTaxExplanation1,
    &kTaxExplanation2,
    &kSupportMenu,
    &kSupportBookkeeping,
    &kSupportTaxReturn,
    &kSupportConsultation,
    &kSupportNoBookkeeper,
    &kNoTaxBalanceSheetRegistry,
    &kTaxBalanceSheetRegistry,
    &kNoTaxIncomeStatementRegistry,
    &kTaxIncomeStatementRegistry,
    &kNoTaxJournal,
    &kTaxJournal,
    &kNoTaxJournalHelp,
    &kTaxJournalHelp,
    &kNoTaxLedger,
    &kTaxLedger,
    &kTaxLedgerHelp,
    &kNoTaxStatementsMenu,
    &kTaxStatementsMenu,
    &kNoTaxAnnualIncomeStatement,
    &kNoTaxAnnualBalanceSheet,
    &kTaxAnnualIncomeStatement,
    &kTaxAnnualBalanceSheet,
    &kNoTaxMonthlyIncomeStatement,
    &kNoTaxMonthEndBalanceSheet,
    &kTaxMonthlyIncomeStatement,
    &kTaxMonthEndBalanceSheet,
    &kNoTaxFirstHalf,
    &kNoTaxSecondHalf,
    &kTaxFirstHalf,
    &kTaxSecondHalf,
};

// The title a screen's window opens with, found by its form name; empty for a name of no screen.
constexpr std::string_view FormTitle(std::string_view name) {
    for (const FormName* form : kForms)
        if (form->name == name) return form->title;
    return {};
}

}  // namespace qurel
