// The operations of the four registry screens. One implementation serves both editions; the edition
// tables (registry_forms.cpp) say which cells, rows, lists and screens each one uses.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "accounts/account_chart.h"
#include "accounts/registry_forms.h"
#include "screens/form_names.h"
#include "common/numbers.h"
#include "common/table_file.h"
#include "screens/grid_files.h"
#include "screens/program_texts.h"
#include "screens/system.h"

namespace qurel::accounts {

namespace {

constexpr const char* kRegistrationFailure = "エラーが発生しました。入力を間違えている可能性があります";

// The registry screens (by form) whose grid holds registrations that their file does not hold yet.
struct UnsavedRegistries {
    std::set<std::string> forms;
};

std::set<std::string>& Unsaved(System& system) { return system.state<UnsavedRegistries>().forms; }

// ---- the shared operations ------------------------------------------------------------------

// Registration by list choice: the chosen code's cells receive the values and the grid scrolls them
// into view (the row may stand below the fold), then the registration's boxes and labels are emptied.
// A choice that matches no code writes nothing. The registration guards itself: a failure shows its
// message and ends the operation where it stands.
void RegisterByListChoice(System& system, ui::Form& form, const Registration& registration) {
    try {
        const std::string chosen = form.list(registration.codeList).text();
        for (const auto& target : registration.targets) {
            if (target.code != chosen) continue;
            auto& grid = form.grid();
            Unsaved(system).insert(form.name());
            for (std::size_t i = 0; i < registration.values.size(); ++i) {
                const auto& value = registration.values[i];
                grid.setText(target.row, target.cols[i],
                             value.source == RegistrationValue::Box ? FileCellText(form.textBox(value.control).text)
                                                                    : form.list(value.control).text());
            }
            grid.showCell(target.row, target.cols.front());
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
    for (int row : rows) total = CheckedAdd(total, RegistryOpeningBalance(system, e.edition, row, side));
    return total;
}

// How the user takes the registry file up again when a save finds it changed: the screen's reload
// button, by its caption.
std::string ReadAgain(ui::Form& form, const std::string& reloadButton) {
    return "「" + form.button(reloadButton).caption + "」で読み込み直してから、登録し直してください";
}

// Totals and balance check, then the save. The file (its link, and that it is still what the screen
// took up) and both totals are checked before anything is written, so a link to another data file, a
// file changed since, a cell that is no number, or a sum beyond the 32-bit range leaves the grid and
// the file as they were.
void SaveBalanceSheetWithTotals(System& system, const BalanceSheetRegistryEdition& e) {
    auto& form = system.form(e.form);
    const std::string readAgain = ReadAgain(form, e.reloadButton);
    system.data.checkRewrite(e.file, readAgain);
    const std::string asset = std::to_string(SideTotal(system, e, e.assetTotalRows, Side::Asset));
    const std::string right = std::to_string(SideTotal(system, e, e.rightTotalRows, Side::Right));
    auto& grid = form.grid();
    grid.setText(kTotalsRow, e.assetOpening, asset);
    grid.setText(kTotalsRow, e.rightOpening, right);
    // Equal totals leave an earlier warning standing until the next opening-balance registration.
    if (asset != right) form.label(e.warningLine).caption = kUnbalanced;
    RewriteGrid(system.data, e.file, grid, readAgain);
    Unsaved(system).erase(e.form);
}

void SaveRegistry(System& system, const std::string& form, const std::string& file, const std::string& reloadButton) {
    auto& screen = system.form(form);
    RewriteGrid(system.data, file, screen.grid(), ReadAgain(screen, reloadButton));
    Unsaved(system).erase(form);
}

// The registry file into the registry as an edition start reads it: checked against the grid before
// anything changes, then every row back to the default chart and the file over it, so the registry
// holds what its file gives and counts as saved. A file that does not fit is refused whole, and
// nothing of the read is recorded. A missing file counts as empty only where the caller says so.
void LoadAfresh(System& system, Edition edition, Registry registry, bool missingAllowed) {
    const std::string& name = RegistryFile(edition, registry);
    const auto file = system.data.file(name);
    const TableText table = system.data.readTable(name, missingAllowed);
    auto& grid = system.form(RegistryForm(edition, registry)).grid();
    try {
        CheckTableFits(table, file, grid.rows() - 1, grid.cols());
    } catch (const Failure&) {
        system.data.forget(name);
        throw;
    }
    const std::uint64_t before = grid.cells().revision();  // the load begins with the default chart
    const CellTable defaults = DefaultRegistryTable(edition, registry);
    for (int row = 1; row < grid.rows() && row < defaults.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) grid.setText(row, col, {});
        grid.pasteRow(row, defaults.rowText(row));
    }
    PasteTableText(system.data, name, table, grid, before);
    Unsaved(system).erase(RegistryForm(edition, registry));
}

// The file-open button: what the next start would show from the file. A file that is not there is
// refused, and the registry keeps what it holds (its save writes it back).
void ReloadRegistry(System& system, Edition edition, Registry registry) { LoadAfresh(system, edition, registry, false); }

// Whether the screen holds input that its file does not: a registration since the last save or load,
// or a text typed into a registration's box and not registered yet. Leaving the screen keeps both.
bool HoldsUnsavedInput(System& system, ui::Form& form, const std::vector<const Registration*>& registrations) {
    if (Unsaved(system).count(form.name())) return true;
    for (const Registration* registration : registrations)
        for (const auto& value : registration->values)
            if (value.source == RegistrationValue::Box && !form.textBox(value.control).text.empty()) return true;
    return false;
}

// The registrations of a registry screen; none for another form.
std::vector<const Registration*> RegistrationsOf(const std::string& form) {
    for (Edition edition : {Edition::NoTax, Edition::Tax}) {
        const auto& bs = BalanceSheetRegistry(edition);
        if (bs.form == form) return {&bs.naming, &bs.opening, &bs.taxClass};
        const auto& is = IncomeStatementRegistry(edition);
        if (is.form == form) return {&is.naming};
    }
    return {};
}

// A button that saves the registry and then leaves its screen for `target`. Every screen can be
// left: a refused save (a file changed on disk, one the program could not read, one made read-only)
// shows its message, and then the screen is left without the save, at once when it holds nothing
// that its file does not, otherwise when the user says yes to the question of going on without saving
// (`leaving`: where to). No keeps the screen. The input stays in the registry, and the end of the
// program asks for it.
void SaveThenLeave(System& s, const std::string& form, const std::function<void()>& save, const std::string& target,
                   std::string_view leaving) {
    try {
        save();
    } catch (const Failure& failure) {
        s.forms.showFailure(failure);
        if (HoldsUnsavedInput(s, s.form(form), RegistrationsOf(form)) &&
            !s.desktop.confirm(UnsavedInputQuestion(leaving), kUnsavedInputTitle))
            return;
    }
    ScreenSwitch(s, target, form);
}

// ---- Form6 and Form23, the balance-sheet registries --------------------------------------------

void NameFreeAccount(System& s, const BalanceSheetRegistryEdition& e) {
    RegisterByListChoice(s, s.form(e.form), e.naming);
}
void RegisterOpeningBalance(System& s, const BalanceSheetRegistryEdition& e) {
    RegisterByListChoice(s, s.form(e.form), e.opening);
}
void RegisterTaxClass(System& s, const BalanceSheetRegistryEdition& e) {
    RegisterByListChoice(s, s.form(e.form), e.taxClass);
}
// Next page: the grid is saved as it stands (no totals), then the income-statement registry shows.
void NextPage(System& s, const BalanceSheetRegistryEdition& e) {
    SaveThenLeave(s, e.form, [&] { SaveRegistry(s, e.form, e.file, e.reloadButton); }, e.nextForm, "次頁に進みますか");
}

const BalanceSheetRegistryEdition& NoTaxBs() { return NoTaxBalanceSheetRegistry(); }
const BalanceSheetRegistryEdition& TaxBs() { return TaxBalanceSheetRegistry(); }

void Form6_Command2_Click(System& s) { NameFreeAccount(s, NoTaxBs()); }
void Form6_Command3_Click(System& s) { RegisterOpeningBalance(s, NoTaxBs()); }
void Form6_Command5_Click(System& s) { SaveBalanceSheetWithTotals(s, NoTaxBs()); }
void Form6_Command1_Click(System& s) { NextPage(s, NoTaxBs()); }
void Form6_Command4_Click(System& s) { ReloadRegistry(s, Edition::NoTax, Registry::BalanceSheet); }
void Form6_Command6_Click(System& s) { ScreenSwitch(s, NoTaxBs().menuForm, NoTaxBs().form); }
void Form6_Command9_Click(System& s) { ScreenSwitch(s, kSupportMenu.name, NoTaxBs().form); }

void Form23_Command1_Click(System& s) { NameFreeAccount(s, TaxBs()); }
void Form23_Command2_Click(System& s) { RegisterOpeningBalance(s, TaxBs()); }
void Form23_Command3_Click(System& s) { RegisterTaxClass(s, TaxBs()); }
void Form23_Command8_Click(System& s) { SaveBalanceSheetWithTotals(s, TaxBs()); }
void Form23_Command4_Click(System& s) { NextPage(s, TaxBs()); }
void Form23_Command7_Click(System& s) { ReloadRegistry(s, Edition::Tax, Registry::BalanceSheet); }
void Form23_Command5_Click(System& s) { ScreenSwitch(s, TaxBs().menuForm, TaxBs().form); }

// ---- Form7 and Form24, the income-statement registries -----------------------------------------

void NameFreeLine(System& s, const IncomeStatementRegistryEdition& e) {
    RegisterByListChoice(s, s.form(e.form), e.naming);
}
// Menu: the grid is saved, then the main menu shows.
void SaveAndLeaveToMenu(System& s, const IncomeStatementRegistryEdition& e) {
    SaveThenLeave(s, e.form, [&] { SaveRegistry(s, e.form, e.file, e.reloadButton); }, e.menuForm,
                  "メニューに戻りますか");
}

const IncomeStatementRegistryEdition& NoTaxIs() { return NoTaxIncomeStatementRegistry(); }
const IncomeStatementRegistryEdition& TaxIs() { return TaxIncomeStatementRegistry(); }

void Form7_Command1_Click(System& s) { NameFreeLine(s, NoTaxIs()); }
void Form7_Command4_Click(System& s) { SaveRegistry(s, NoTaxIs().form, NoTaxIs().file, NoTaxIs().reloadButton); }
void Form7_Command5_Click(System& s) { ReloadRegistry(s, Edition::NoTax, Registry::IncomeStatement); }
void Form7_Command6_Click(System& s) { SaveAndLeaveToMenu(s, NoTaxIs()); }
void Form7_Command3_Click(System& s) { ScreenSwitch(s, kSupportMenu.name, NoTaxIs().form); }

void Form24_Command1_Click(System& s) { NameFreeLine(s, TaxIs()); }
void Form24_Command5_Click(System& s) { SaveRegistry(s, TaxIs().form, TaxIs().file, TaxIs().reloadButton); }
void Form24_Command4_Click(System& s) { ReloadRegistry(s, Edition::Tax, Registry::IncomeStatement); }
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

const std::string& RegistryForm(Edition edition, Registry registry) {
    return registry == Registry::BalanceSheet ? BalanceSheetRegistry(edition).form : IncomeStatementRegistry(edition).form;
}

const std::string& RegistryFile(Edition edition, Registry registry) {
    return registry == Registry::BalanceSheet ? BalanceSheetRegistry(edition).file : IncomeStatementRegistry(edition).file;
}

int RegistryColumns(Edition edition, Registry registry) {
    return static_cast<int>(registry == Registry::BalanceSheet ? BalanceSheetRegistry(edition).columns.size()
                                                               : IncomeStatementRegistry(edition).columns.size());
}

void LoadRegistryAfresh(System& system, Edition edition, Registry registry) { LoadAfresh(system, edition, registry, true); }

bool RegistriesHoldUnsavedInput(System& system) {
    for (Edition edition : {Edition::NoTax, Edition::Tax})
        for (Registry registry : {Registry::BalanceSheet, Registry::IncomeStatement}) {
            const std::string& name = RegistryForm(edition, registry);
            ui::Form* form = system.forms.find(name);
            if (form && HoldsUnsavedInput(system, *form, RegistrationsOf(name))) return true;
        }
    return false;
}

void AttachRegistryOperations(System& system, ui::Form& form) {
    for (const auto& h : kRegistryHandlers) {
        if (form.name() != h.form) continue;
        auto handler = h.handler;
        form.button(h.button).onClick = [&system, handler] { handler(system); };
    }
}

}  // namespace qurel::accounts
