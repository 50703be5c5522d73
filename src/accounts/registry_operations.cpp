// The operations of the four registry screens. One implementation serves both editions; the edition
// tables (registry_forms.cpp) say which cells, rows, lists and screens each one uses.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "accounts/account_chart.h"
#include "accounts/registry_forms.h"
#include "screens/form_names.h"
#include "books/numbers.h"
#include "books/table_file.h"
#include "screens/grid_files.h"
#include "screens/program_texts.h"
#include "screens/system.h"

namespace qurel::accounts {

namespace {

constexpr const char* kRegistrationFailure = "エラーが発生しました。入力を間違えている可能性があります";

// ---- the shared operations ------------------------------------------------------------------

// Registration by list choice: the chosen code's cells receive the values (books::Register) and the
// grid scrolls them into view (the row may stand below the fold), then the registration's boxes and
// labels are emptied. With no code chosen nothing is registered and nothing emptied: a notice names
// the list to choose from, and what was typed stays for the next try. The registration guards itself:
// a failure shows its message and ends the operation where it stands.
void RegisterByListChoice(System& system, ui::Form& form, books::RegistryBook& book, const Registration& registration) {
    const std::string chosen = form.list(registration.codeList).text();
    if (chosen.empty())
        throw Notice("「" + form.label(registration.section).caption + "」の" + registration.codeName +
                     "が選ばれていません。一覧の番号をクリックして反転させてください");
    try {
        for (const auto& target : registration.targets) {
            if (target.code != chosen) continue;
            std::vector<CellWrite> cells;
            for (std::size_t i = 0; i < registration.values.size(); ++i) {
                const auto& value = registration.values[i];
                cells.push_back({target.row, target.cols[i],
                                 value.source == RegistrationValue::Box ? form.textBox(value.control).text
                                                                        : form.list(value.control).text()});
            }
            books::Register(book, cells);
            form.grid().showCell(target.row, target.cols.front());
            break;
        }
        for (const auto& box : registration.clearBoxes) form.textBox(box).text.clear();
        for (const auto& label : registration.clearLabels) form.label(label).caption.clear();
    } catch (const Failure&) {
        system.desktop.messageBox(kRegistrationFailure, registration.failureTitle);
    }
}

std::int32_t SideTotal(System& system, const BalanceSheetRegistryEdition& e, const std::vector<int>& rows, Side side) {
    std::int32_t total = 0;
    for (int row : rows) total = books::CheckedAdd(total, RegistryOpeningBalance(system, e.edition, row, side));
    return total;
}

// How the user takes the registry file up again when a save finds it changed: the screen's reload
// button, by its caption. Where a folder stands in the place of the file that the registry took up,
// moving it away is the road, and the save again then writes the registry back: nothing needs
// registering again.
struct RegistryRoad {
    std::string readAgain, overFolder;
    books::RoadBack road() const { return {readAgain, overFolder}; }
};
RegistryRoad ReadAgain(ui::Form& form, const std::string& reloadButton, books::Edition edition, Registry registry) {
    return {"「" + form.button(reloadButton).caption + "」で読み込み直してから、登録し直してください",
            "もう一度「" + SaveCaption(edition, registry) + "」を押してください"};
}

// The registry's file as the messages name it: the registry first.
std::string RegistryFileNamed(const books::RegistryBook& book) {
    return std::string(books::RegistryTitle(book.registry())) + "の";
}

// What a save says where it wrote back a registry whose file was deleted behind the program since
// the registry was taken up from it or saved there (books::SaveRegistry): that is no change that
// refuses the save, since the registry holds what it took up.
void SayWhereWrittenBack(System& system, const books::RegistryBook& book, bool writtenBack) {
    if (writtenBack)
        system.desktop.messageBox(RegistryFileNamed(book) + std::string(books::kDeletedBehindStem) + "いました: " +
                                      system.data.file(book.file()).string() +
                                      "\nこのプログラムが持っている登録をファイルに書き戻しました",
                                  kProgramTitle);
}

// Totals and balance check, then the save with the totals row. The file (its link, and that it is
// still what was taken up) and both totals are checked before anything is written, so a link to
// another data file, a file changed since, a cell that is no number, or a sum beyond the 32-bit range
// leaves the registry and the file as they were; a rewrite that fails once the totals are written
// takes them back (books::SaveRegistry).
void SaveBalanceSheetWithTotals(System& system, const BalanceSheetRegistryEdition& e) {
    auto& form = system.form(e.form);
    auto& book = RegistryBookOf(system, e.edition, Registry::BalanceSheet);
    // One check of the file, which the save then takes.
    books::BookWrite<books::RegistryBook> write = books::CheckRegistrySave(
        book, system.data, ReadAgain(form, e.reloadButton, e.edition, Registry::BalanceSheet).road());
    const std::string asset = std::to_string(SideTotal(system, e, e.assetTotalRows, Side::Asset));
    const std::string right = std::to_string(SideTotal(system, e, e.rightTotalRows, Side::Right));
    SayWhereWrittenBack(system, book,
                        books::SaveRegistry(std::move(write), system.data,
                                            {{kTotalsRow, e.assetOpening, asset}, {kTotalsRow, e.rightOpening, right}}));
    // The warning follows the totals row that the save wrote (a save that fails takes them back, and
    // leaves the warning as it was). Equal totals leave an earlier warning standing until the next
    // opening-balance registration.
    if (asset != right) form.label(e.warningLine).caption = kUnbalanced;
}

void SaveRegistry(System& system, books::Edition edition, Registry registry, const std::string& reloadButton) {
    auto& book = RegistryBookOf(system, edition, registry);
    const RegistryRoad road = ReadAgain(system.form(RegistryForm(edition, registry)), reloadButton, edition, registry);
    SayWhereWrittenBack(system, book, books::SaveRegistry(book, system.data, road.road()));
}

// The file-open button: what the next start would show from the file. A file that is not there is
// refused, and the registry keeps what it holds; where it was deleted behind the program after the
// registry was taken up from it or saved there, the refusal says so and names the save, which writes
// the registry back.
void ReloadRegistry(System& system, books::Edition edition, Registry registry, const std::string& saveButton) {
    auto& book = RegistryBookOf(system, edition, registry);
    if (system.data.deletedBehind(book.file()))
        throw Notice(RegistryFileNamed(book) + std::string(books::kDeletedBehindStem) + "います: " +
                     system.data.file(book.file()).string() +
                     "\nこのプログラムが持っている登録はそのまま残します。「" +
                     system.form(RegistryForm(edition, registry)).button(saveButton).caption +
                     "」でファイルに書き戻します");
    books::LoadRegistry(book, system.data, false);
}

// The registrations of a registry screen.
std::vector<const Registration*> RegistrationsOf(books::Edition edition, Registry registry) {
    if (registry == Registry::BalanceSheet) {
        const auto& bs = BalanceSheetRegistry(edition);
        return {&bs.naming, &bs.opening, &bs.taxClass};
    }
    return {&IncomeStatementRegistry(edition).naming};
}

// Whether the registry holds input that its file does not: what the books find so
// (books::HoldsWhatItsFileDoesNot: a registration since the last save or load, a file deleted behind
// the program), or a text typed into a registration's box of its screen and not registered yet.
// Leaving the screen keeps both.
bool HoldsUnsavedInput(System& system, books::Edition edition, Registry registry) {
    if (books::HoldsWhatItsFileDoesNot(RegistryBookOf(system, edition, registry), system.data)) return true;
    ui::Form* form = system.forms.find(RegistryForm(edition, registry));
    if (!form) return false;
    for (const Registration* registration : RegistrationsOf(edition, registry))
        for (const auto& value : registration->values)
            if (value.source == RegistrationValue::Box && !form->textBox(value.control).text.empty()) return true;
    return false;
}

// A button that saves the registry and then leaves its screen for `target`. Every screen can be
// left: a refused save (a file changed on disk, one the program could not read, one made read-only)
// shows its message, and then the screen is left without the save, at once when it holds nothing
// that its file does not, otherwise when the user says yes to the question of going on without saving
// (`leaving`: where to). No keeps the screen. The input stays in the registry, and the end of the
// program asks for it.
void SaveThenLeave(System& s, books::Edition edition, Registry registry, const std::string& reloadButton,
                   const std::string& target, std::string_view leaving) {
    const std::string& form = RegistryForm(edition, registry);
    try {
        SaveRegistry(s, edition, registry, reloadButton);
    } catch (const Failure& failure) {
        s.forms.showFailure(failure);
        if (HoldsUnsavedInput(s, edition, registry) &&
            !s.desktop.confirm(UnsavedInputQuestion(leaving), kUnsavedInputTitle))
            return;
    }
    ScreenSwitch(s, target, form);
}

// ---- Form6 and Form23, the balance-sheet registries --------------------------------------------

void RegisterOnBalanceSheet(System& s, const BalanceSheetRegistryEdition& e, const Registration& registration) {
    RegisterByListChoice(s, s.form(e.form), RegistryBookOf(s, e.edition, Registry::BalanceSheet), registration);
}
void NameFreeAccount(System& s, const BalanceSheetRegistryEdition& e) { RegisterOnBalanceSheet(s, e, e.naming); }
void RegisterOpeningBalance(System& s, const BalanceSheetRegistryEdition& e) { RegisterOnBalanceSheet(s, e, e.opening); }
void RegisterTaxClass(System& s, const BalanceSheetRegistryEdition& e) { RegisterOnBalanceSheet(s, e, e.taxClass); }
// Next page: the registry is saved as it stands (no totals), then the income-statement registry shows.
void NextPage(System& s, const BalanceSheetRegistryEdition& e) {
    SaveThenLeave(s, e.edition, Registry::BalanceSheet, e.reloadButton, e.nextForm, "次頁に進みますか");
}

const BalanceSheetRegistryEdition& NoTaxBs() { return NoTaxBalanceSheetRegistry(); }
const BalanceSheetRegistryEdition& TaxBs() { return TaxBalanceSheetRegistry(); }

void Form6_Command2_Click(System& s) { NameFreeAccount(s, NoTaxBs()); }
void Form6_Command3_Click(System& s) { RegisterOpeningBalance(s, NoTaxBs()); }
void Form6_Command5_Click(System& s) { SaveBalanceSheetWithTotals(s, NoTaxBs()); }
void Form6_Command1_Click(System& s) { NextPage(s, NoTaxBs()); }
void Form6_Command4_Click(System& s) {
    ReloadRegistry(s, books::Edition::NoTax, Registry::BalanceSheet, NoTaxBs().saveButton);
}
void Form6_Command6_Click(System& s) { ScreenSwitch(s, NoTaxBs().menuForm, NoTaxBs().form); }
void Form6_Command9_Click(System& s) { ScreenSwitch(s, kSupportMenu.name, NoTaxBs().form); }

void Form23_Command1_Click(System& s) { NameFreeAccount(s, TaxBs()); }
void Form23_Command2_Click(System& s) { RegisterOpeningBalance(s, TaxBs()); }
void Form23_Command3_Click(System& s) { RegisterTaxClass(s, TaxBs()); }
void Form23_Command8_Click(System& s) { SaveBalanceSheetWithTotals(s, TaxBs()); }
void Form23_Command4_Click(System& s) { NextPage(s, TaxBs()); }
void Form23_Command7_Click(System& s) {
    ReloadRegistry(s, books::Edition::Tax, Registry::BalanceSheet, TaxBs().saveButton);
}
void Form23_Command5_Click(System& s) { ScreenSwitch(s, TaxBs().menuForm, TaxBs().form); }

// ---- Form7 and Form24, the income-statement registries -----------------------------------------

void NameFreeLine(System& s, const IncomeStatementRegistryEdition& e) {
    RegisterByListChoice(s, s.form(e.form), RegistryBookOf(s, e.edition, Registry::IncomeStatement), e.naming);
}
// Menu: the registry is saved, then the main menu shows.
void SaveAndLeaveToMenu(System& s, const IncomeStatementRegistryEdition& e) {
    SaveThenLeave(s, e.edition, Registry::IncomeStatement, e.reloadButton, e.menuForm, "メニューに戻りますか");
}

const IncomeStatementRegistryEdition& NoTaxIs() { return NoTaxIncomeStatementRegistry(); }
const IncomeStatementRegistryEdition& TaxIs() { return TaxIncomeStatementRegistry(); }

void Form7_Command1_Click(System& s) { NameFreeLine(s, NoTaxIs()); }
void Form7_Command4_Click(System& s) {
    SaveRegistry(s, books::Edition::NoTax, Registry::IncomeStatement, NoTaxIs().reloadButton);
}
void Form7_Command5_Click(System& s) {
    ReloadRegistry(s, books::Edition::NoTax, Registry::IncomeStatement, NoTaxIs().saveButton);
}
void Form7_Command6_Click(System& s) { SaveAndLeaveToMenu(s, NoTaxIs()); }
void Form7_Command3_Click(System& s) { ScreenSwitch(s, kSupportMenu.name, NoTaxIs().form); }

void Form24_Command1_Click(System& s) { NameFreeLine(s, TaxIs()); }
void Form24_Command5_Click(System& s) {
    SaveRegistry(s, books::Edition::Tax, Registry::IncomeStatement, TaxIs().reloadButton);
}
void Form24_Command4_Click(System& s) {
    ReloadRegistry(s, books::Edition::Tax, Registry::IncomeStatement, TaxIs().saveButton);
}
void Form24_Command2_Click(System& s) { SaveAndLeaveToMenu(s, TaxIs()); }

struct RegistryHandler {
    const char* form;
    const char* button;
    void (*handler)(System&);
};

const RegistryHandler kRegistryHandlers[] = {
    {kNoTaxBalanceSheetRegistry.name, "Command2", Form6_Command2_Click},    // "Ｏ　Ｋ": name a free account
    {kNoTaxBalanceSheetRegistry.name, "Command3", Form6_Command3_Click},    // "Ｏ　Ｋ": opening balance
    {kNoTaxBalanceSheetRegistry.name, "Command5", Form6_Command5_Click},    // "保　存"
    {kNoTaxBalanceSheetRegistry.name, "Command1", Form6_Command1_Click},    // "次頁"
    {kNoTaxBalanceSheetRegistry.name, "Command4", Form6_Command4_Click},    // "ファイルを開く"
    {kNoTaxBalanceSheetRegistry.name, "Command6", Form6_Command6_Click},    // "メニュー"
    {kNoTaxBalanceSheetRegistry.name, "Command9", Form6_Command9_Click},    // "有料サポート窓口"
    {kTaxBalanceSheetRegistry.name, "Command1", Form23_Command1_Click},  // "Ｏ　Ｋ": name a free account
    {kTaxBalanceSheetRegistry.name, "Command2", Form23_Command2_Click},  // "Ｏ　Ｋ": opening balance
    {kTaxBalanceSheetRegistry.name, "Command3", Form23_Command3_Click},  // "Ｏ　Ｋ": tax class
    {kTaxBalanceSheetRegistry.name, "Command8", Form23_Command8_Click},  // "保存"
    {kTaxBalanceSheetRegistry.name, "Command4", Form23_Command4_Click},  // "次頁"
    {kTaxBalanceSheetRegistry.name, "Command7", Form23_Command7_Click},  // "ファイル開"
    {kTaxBalanceSheetRegistry.name, "Command5", Form23_Command5_Click},  // "メニュー"
    {kNoTaxIncomeStatementRegistry.name, "Command1", Form7_Command1_Click},    // "O  K": name a free line
    {kNoTaxIncomeStatementRegistry.name, "Command4", Form7_Command4_Click},    // "保存"
    {kNoTaxIncomeStatementRegistry.name, "Command5", Form7_Command5_Click},    // "ファイル開く"
    {kNoTaxIncomeStatementRegistry.name, "Command6", Form7_Command6_Click},    // "メニュー"
    {kNoTaxIncomeStatementRegistry.name, "Command3", Form7_Command3_Click},    // "申告・相談有料サポート窓口"
    {kTaxIncomeStatementRegistry.name, "Command1", Form24_Command1_Click},  // "Ｏ　Ｋ": name a free line and its class
    {kTaxIncomeStatementRegistry.name, "Command5", Form24_Command5_Click},  // "保　存"
    {kTaxIncomeStatementRegistry.name, "Command4", Form24_Command4_Click},  // "ファイル開"
    {kTaxIncomeStatementRegistry.name, "Command2", Form24_Command2_Click},  // "メニュー"
};

}  // namespace

const std::string& RegistryForm(books::Edition edition, Registry registry) {
    return registry == Registry::BalanceSheet ? BalanceSheetRegistry(edition).form : IncomeStatementRegistry(edition).form;
}

const std::string& SaveCaption(books::Edition edition, Registry registry) {
    return registry == Registry::BalanceSheet ? BalanceSheetRegistry(edition).saveCaption
                                              : IncomeStatementRegistry(edition).saveCaption;
}

std::string WhereItIsSaved(books::Edition edition, Registry registry) {
    return std::string(books::RegistryTitle(registry)) + "の「" + SaveCaption(edition, registry) + "」";
}

bool RegistriesHoldUnsavedInput(System& system) {
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax})
        for (Registry registry : {Registry::BalanceSheet, Registry::IncomeStatement})
            if (HoldsUnsavedInput(system, edition, registry)) return true;
    return false;
}

std::string EndQuestionOverUnsavedInput(System& system) {
    std::string where;
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax})
        for (Registry registry : {Registry::BalanceSheet, Registry::IncomeStatement})
            if (HoldsUnsavedInput(system, edition, registry))
                where += (where.empty() ? "" : "、") + WhereItIsSaved(edition, registry);
    return UnsavedInputQuestion("終了しますか", where);
}

void StartRegistry(System& system, books::Edition edition, Registry registry, const books::TableText& read) {
    books::StartRegistry(RegistryBookOf(system, edition, registry), system.data, read);
}

void AttachRegistryOperations(System& system, ui::Form& form) {
    for (const auto& h : kRegistryHandlers) {
        if (form.name() != h.form) continue;
        auto handler = h.handler;
        form.button(h.button).onClick = [&system, handler] { handler(system); };
    }
}

}  // namespace qurel::accounts
