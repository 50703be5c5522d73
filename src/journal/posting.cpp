#include "journal/posting.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <limits>
#include <vector>

#include "accounts/account_chart.h"
#include "common/cp932.h"
#include "common/data_files.h"
#include "base/failure.h"
#include "screens/form_names.h"
#include "common/numbers.h"
#include "screens/program_texts.h"
#include "common/table_file.h"
#include "screens/grid_files.h"
#include "common/tax_rule.h"
#include "screens/system.h"

namespace qurel::journal {

namespace {

constexpr std::string_view kNoTaxPostingFailure = "エラーが発生しました。入力を間違えている可能性があります";
constexpr std::string_view kTaxPostingFailure = "エラーが発生しました。入力をやり直してください。";
constexpr std::string_view kRecallFailure = "エラーが発生しました。入力を間違えている可能性があります";
constexpr std::string_view kNoTaxJournalNotYet =
    "仕訳日記帳のファイル data03ca.txt はまだありません。最初の仕訳を登録すると作られます";
constexpr std::string_view kTaxJournalNotYet =
    "仕訳日記帳のファイル data03ca2.txt がまだありません。メニューの「基本事項入力」で「ファイルの作成」の"
    "「実　行」を押し、開いたデータフォルダーに data03ca2.txt という名前で保存して作成してください";
// How the user takes the journal and counter files up again: the menu's journal button loads both.
constexpr std::string_view kOpenAgain = "メニューから開き直してください";

// The fixed-asset accounts whose debit side keeps the class the user chose in the list.
constexpr bool KeepsChosenDebitClass(int code) { return code >= 200 && code <= 240; }

}  // namespace

const JournalEdition& NoTaxJournal() {
    static const JournalEdition edition{
        .edition = Edition::NoTax,
        .form = kNoTaxJournal.name,
        .dateBox = "Text1",
        .debitBox = "Text2",
        .creditBox = "Text3",
        .amountBox = "Text4",
        .descriptionBox = "Text5",
        .recallBox = "Text7",
        .messageLine = "Label10",
        .voucherLabel = "Label12",
        .counterLabel = "Label13",
        .modeLabel = "Label16",
        .noCorrectionCaption = "",
        .postingButton = "Command1",
        .correctionButton = "",
        .debitClassList = "",
        .creditClassList = "",
        .journalFile = files::journal,
        .counterFile = files::counter,
        .postingFailure = kNoTaxPostingFailure,
        .missingJournalNotice = kNoTaxJournalNotYet,
        .correctionWritesCounter = true,
    };
    return edition;
}

const JournalEdition& TaxJournal() {
    static const JournalEdition edition{
        .edition = Edition::Tax,
        .form = kTaxJournal.name,
        .dateBox = "Text1",
        .debitBox = "Text2",
        .creditBox = "Text3",
        .amountBox = "Text5",
        .descriptionBox = "Text6",
        .recallBox = "Text8",
        .messageLine = "Label12",
        .voucherLabel = "Label14",
        .counterLabel = "",
        .modeLabel = "Label16",
        .noCorrectionCaption = kNoCorrection,
        .postingButton = "Command2",
        .correctionButton = "Command5",
        .debitClassList = "List1",
        .creditClassList = "List2",
        .journalFile = files::taxJournal,
        .counterFile = files::taxCounter,
        .postingFailure = kTaxPostingFailure,
        .missingJournalNotice = kTaxJournalNotYet,
        .correctionWritesCounter = false,
    };
    return edition;
}

const JournalEdition& JournalOf(Edition edition) { return edition == Edition::Tax ? TaxJournal() : NoTaxJournal(); }

// ---- entry checks ----------------------------------------------------------------------------

std::optional<std::int32_t> EntryAmount(std::string_view text) {
    const auto value = ReadDouble(text);
    if (!value) return std::nullopt;
    const double yen = std::round(*value);
    if (yen < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        yen > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(yen);
}

namespace {

bool NamesRealDay(std::string_view text) {
    const auto date = ReadInt32(text);
    return date && IsRealDay(*date);
}

bool NamesChartCode(std::string_view text) { return accounts::ChartCodeOfTyped(text).has_value(); }

}  // namespace

EntryCheck ValidateEntryInput(const EntryTexts& entry) {
    if (!NamesRealDay(entry.date)) return EntryCheck::DateError;
    if (!NamesChartCode(entry.debitCode)) return EntryCheck::DebitCodeError;
    if (!NamesChartCode(entry.creditCode)) return EntryCheck::CreditCodeError;
    if (!EntryAmount(entry.amount)) return EntryCheck::AmountError;
    return EntryCheck::Ok;
}

EntryCheck ValidateEntryInput(System& system, const JournalEdition& edition) {
    auto& form = system.form(edition.form);
    return ValidateEntryInput({form.textBox(edition.dateBox).text, form.textBox(edition.debitBox).text,
                               form.textBox(edition.creditBox).text, form.textBox(edition.amountBox).text});
}

std::vector<std::string> EntryCheckMessages() {
    std::vector<std::string> out;
    for (EntryCheck check :
         {EntryCheck::DateError, EntryCheck::DebitCodeError, EntryCheck::CreditCodeError, EntryCheck::AmountError})
        out.emplace_back(EntryCheckMessage(check));
    return out;
}

std::string_view EntryCheckMessage(EntryCheck result) {
    switch (result) {
        case EntryCheck::Ok: return "";
        case EntryCheck::DateError: return "日付エラーです";
        case EntryCheck::DebitCodeError: return "借方コードエラーです";
        case EntryCheck::CreditCodeError: return "貸方コードエラーです";
        case EntryCheck::AmountError: return "金額エラーです";
    }
    return "";
}

// ---- voucher numbers -------------------------------------------------------------------------

bool RowHoldsEntry(const ui::Grid& journal, int row) {
    for (int col = 0; col < journal.cols(); ++col)
        if (!journal.text(row, col).empty()) return true;
    return false;
}

int LastEntryRow(const ui::Grid& journal) {
    for (int row = journal.rows() - 1; row >= journal.fixedRows(); --row)
        if (RowHoldsEntry(journal, row)) return row;
    return 0;
}

int NextVoucherNumber(std::string_view counterText, const ui::Grid& journal) {
    // A counter that names no journal row (no number, below 1, beyond the last row) is unusable and
    // counts as 1, which the journal's last entry then moves on.
    int counter = ReadInt32(counterText).value_or(1);
    if (counter < journal.fixedRows() || counter >= journal.rows()) counter = 1;
    return std::max(counter, LastEntryRow(journal) + 1);
}

namespace {
int EntryCount(const ui::Grid& journal) {
    int count = 0;
    for (int row = journal.fixedRows(); row < journal.rows(); ++row)
        if (RowHoldsEntry(journal, row)) ++count;
    return count;
}
}  // namespace

// ---- operations ------------------------------------------------------------------------------

namespace {

void SetBoxText(ui::TextBox& box, std::string text) {
    box.text = std::move(text);
    box.caret = 0;
}

void ShowCorrectionState(ui::Form& form, const JournalEdition& edition, const JournalState& state) {
    form.label(edition.modeLabel).caption =
        std::string(state.recalledRow ? kCorrectionPending : edition.noCorrectionCaption);
}

// The item of a class list that shows the class; -1 (no selection) for an empty or unknown class.
int ClassItem(const ui::ListBox& list, std::string_view taxClass) {
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i] == taxClass) return static_cast<int>(i);
    return -1;
}

std::string ItemText(const ui::ListBox& list, int item) {
    return item < 0 ? std::string() : list.items[static_cast<std::size_t>(item)];
}

// The text that holds the edition's next new voucher number while no correction is pending.
std::string& CounterText(ui::Form& form, const JournalEdition& edition) {
    return form.label(edition.counterLabel.empty() ? edition.voucherLabel : edition.counterLabel).caption;
}

// The next new voucher number while a correction is pending: the no-tax edition keeps it in its
// counter label, the tax edition takes it back from its counter file (an unreadable counter file
// counts as an unusable counter).
std::string NextNewNumber(System& system, const JournalEdition& edition, ui::Form& form) {
    if (!edition.counterLabel.empty())
        return std::to_string(NextVoucherNumber(form.label(edition.counterLabel).caption, form.grid()));
    std::string stored;
    try {
        stored = system.data.readFirstLineOrEmpty(edition.counterFile);
    } catch (const Failure&) {
    }
    return std::to_string(NextVoucherNumber(stored, form.grid()));
}

// The class item a posting stores on a side: its account's registered class (`registered`, -1 where
// the side takes none: the debit side of the fixed assets, and an account that the registry gives no
// class, an empty cell or a text that is no class), else what the list shows. A registry cannot hold
// the reduced rate: on an account registered at the standard rate, the reduced rate shown in the list
// (a reduced-rate purchase or sale) stays.
int PostedClassItem(const ui::ListBox& list, int registered) {
    if (registered < 0) return list.selected;
    if (ItemText(list, registered) == tax::kStandardClass && ItemText(list, list.selected) == tax::kReducedClass)
        return list.selected;
    return registered;
}

struct SideOfEntry {
    int code;
    std::string name;
    int classItem;  // the class item the row stores; -1: none (also in the no-tax edition)
    // The class item the list shows once the entry is stored: the registered class where the side
    // takes one, so that a class chosen for one entry is not carried over to the next.
    int shownClassItem;
};

SideOfEntry ReadSide(System& system, ui::Form& form, const JournalEdition& edition, StoreKind kind,
                     const std::string& box, const std::string& classList, bool debit) {
    SideOfEntry side;
    side.code = *accounts::ChartCodeOfTyped(form.textBox(box).text);  // the entry checks have passed
    side.name = *accounts::AccountName(system, edition.edition, side.code);
    side.classItem = -1;
    side.shownClassItem = -1;
    if (!classList.empty()) {
        const auto& list = form.list(classList);
        // The debit side of the fixed assets keeps the class chosen in its list.
        const int registered =
            debit && KeepsChosenDebitClass(side.code)
                ? -1
                : ClassItem(list, accounts::RegisteredTaxClass(system, side.code).value_or(""));
        // A stored correction keeps every class as the list shows it.
        side.classItem = kind == StoreKind::Posting ? PostedClassItem(list, registered) : list.selected;
        side.shownClassItem = registered < 0 ? list.selected : registered;
    }
    return side;
}

// The files that a store rewrites: the journal file, and the counter file unless the store is a
// correction of an edition that leaves the counter file alone then.
struct StoreFiles {
    std::filesystem::path journal;
    std::string_view journalName, counterName;
    bool writesCounter;
};

StoreFiles FilesOfStore(const System& system, const JournalEdition& edition, bool correction) {
    return {system.data.file(edition.journalFile), edition.journalFile, edition.counterFile,
            !correction || edition.correctionWritesCounter};
}

// The row that the store writes: the recalled row of a pending correction, else the next new voucher
// number. A journal that could not be loaded, or one without a free row, refuses the store.
int TargetRow(const JournalEdition& edition, const JournalState& state, ui::Form& form,
              const std::filesystem::path& journalFile) {
    if (state.loadRefused)
        throw Failure("仕訳日記帳のファイルを読み込めなかったため、登録できません。ファイルを直してから、"
                      "メニューから開き直してください: " + journalFile.string());
    const auto& grid = form.grid();
    const int row = state.recalledRow ? *state.recalledRow : NextVoucherNumber(CounterText(form, edition), grid);
    if (row >= grid.rows())
        throw Failure("仕訳日記帳がいっぱいです（" + std::to_string(EntryCount(grid)) +
                      " 件）。これ以上登録できません");
    return row;
}

// Both files that the store rewrites are checked before either is written, each for a link to another
// data file and for a change since the screen took it up.
void CheckFilesWritable(System& system, const StoreFiles& files) {
    system.data.checkRewrite(files.journalName, kOpenAgain);
    if (files.writesCounter) system.data.checkRewrite(files.counterName, kOpenAgain);
}

// The row's new cells and the class items that the class lists show once they are stored.
struct ComposedEntry {
    std::vector<std::string> cells;
    int debitShownItem, creditShownItem;
};

ComposedEntry ComposeEntry(System& system, ui::Form& form, const JournalEdition& edition, StoreKind kind, int row) {
    const auto& c = JournalLayoutOf(edition.edition);
    const auto debit = ReadSide(system, form, edition, kind, edition.debitBox, edition.debitClassList, true);
    const auto credit = ReadSide(system, form, edition, kind, edition.creditBox, edition.creditClassList, false);

    std::vector<std::string> cells(static_cast<std::size_t>(form.grid().cols()));
    auto cell = [&cells](int col) -> std::string& { return cells[static_cast<std::size_t>(col)]; };
    cell(c.voucher) = std::to_string(row);
    cell(c.date) = std::to_string(ToInt32(form.textBox(edition.dateBox).text));
    cell(c.debitCode) = std::to_string(debit.code);
    cell(c.debitName) = debit.name;
    cell(c.creditCode) = std::to_string(credit.code);
    cell(c.creditName) = credit.name;
    if (c.debitClass != kNoColumn) cell(c.debitClass) = ItemText(form.list(edition.debitClassList), debit.classItem);
    if (c.creditClass != kNoColumn)
        cell(c.creditClass) = ItemText(form.list(edition.creditClassList), credit.classItem);
    cell(c.amount) = AmountText(*EntryAmount(form.textBox(edition.amountBox).text));
    cell(c.description) = FileCellText(form.textBox(edition.descriptionBox).text);
    return {std::move(cells), debit.shownClassItem, credit.shownClassItem};
}

// Every cell must be one that the journal file can hold; nothing is written otherwise.
void CheckStorable(const std::vector<std::string>& cells, int row, const std::filesystem::path& journalFile) {
    for (std::size_t col = 0; col < cells.size(); ++col)
        if (!Cp932CanHold(cells[col]))
            throw Failure("保存できない文字があります（" + std::to_string(row) + " 行 " + std::to_string(col + 1) +
                          " 列）: " + journalFile.string());
}

// Once the entry is stored, each class list shows its account's registered class.
void ShowRegisteredClasses(ui::Form& form, const JournalEdition& edition, const ComposedEntry& entry) {
    if (!edition.debitClassList.empty()) form.list(edition.debitClassList).selected = entry.debitShownItem;
    if (!edition.creditClassList.empty()) form.list(edition.creditClassList).selected = entry.creditShownItem;
}

// Writes the cells into the row, then rewrites the journal file. A failed or refused rewrite puts the
// row's earlier cells back, so that the grid keeps holding what the file holds.
void WriteRowAndSave(System& system, ui::Grid& grid, int row, const std::vector<std::string>& cells,
                     std::string_view journalFile) {
    std::vector<std::string> before(cells.size());
    for (int col = 0; col < grid.cols(); ++col) {
        const auto i = static_cast<std::size_t>(col);
        before[i] = grid.text(row, col);
        grid.setText(row, col, cells[i]);
    }
    try {
        RewriteGrid(system.data, journalFile, grid, kOpenAgain);
    } catch (const Failure&) {
        for (int col = 0; col < grid.cols(); ++col) grid.setText(row, col, before[static_cast<std::size_t>(col)]);
        throw;
    }
}

void ClearEntryBoxes(ui::Form& form, const JournalEdition& edition) {
    for (const auto* box : {&edition.dateBox, &edition.debitBox, &edition.creditBox, &edition.amountBox,
                            &edition.descriptionBox, &edition.recallBox})
        SetBoxText(form.textBox(*box), {});
}

// Moves the counter on after the entry in `row` is stored: one past a new entry; after a correction
// the next new number as it stood. The entry is stored already, so a failure here says so and names
// the counter file instead of abandoning the store.
void AdvanceCounter(System& system, const JournalEdition& edition, ui::Form& form, int row, bool correction,
                    const StoreFiles& files) {
    try {
        const std::string next = correction ? NextNewNumber(system, edition, form) : std::to_string(row + 1);
        form.label(edition.voucherLabel).caption = next;
        if (!edition.counterLabel.empty()) form.label(edition.counterLabel).caption = next;
        if (files.writesCounter) system.data.rewriteOneLine(files.counterName, next, kOpenAgain);
    } catch (const Failure& failure) {
        system.desktop.messageBox("仕訳は登録されました（伝票ＮＯ " + std::to_string(row) +
                                      "）。次の伝票番号を保存できませんでした。\n" + failure.what(),
                                  kProgramTitle);
    }
}

// Stores the entry in the boxes, in this order: every check that can refuse it (the row, the two
// files, the cells), then the row and the journal file, then the class lists, the correction state and
// the entry boxes, then the counter. A refusal leaves the grid and both files as they were; a failed
// rewrite of the journal file leaves the grid as it was and the boxes and lists as they are, so that
// pressing again stores the same entry.
void WriteEntry(System& system, const JournalEdition& edition, JournalState& state, StoreKind kind,
                ui::Form& form) {
    const bool correction = state.recalledRow.has_value();
    const StoreFiles files = FilesOfStore(system, edition, correction);
    const int row = TargetRow(edition, state, form, files.journal);
    CheckFilesWritable(system, files);
    const auto entry = ComposeEntry(system, form, edition, kind, row);
    CheckStorable(entry.cells, row, files.journal);
    WriteRowAndSave(system, form.grid(), row, entry.cells, files.journalName);
    form.grid().showCell(row, 0);

    ShowRegisteredClasses(form, edition, entry);
    state.recalledRow.reset();
    ShowCorrectionState(form, edition, state);
    ClearEntryBoxes(form, edition);
    AdvanceCounter(system, edition, form, row, correction, files);
}

// The counter file into the text that holds the next new number, as the journal loads: the next
// posting rewrites the counter file that the screen took up. An unreadable counter file counts as an
// unusable counter (and, recorded as not read, refuses the posting's rewrite while it is there).
void TakeUpCounter(System& system, const JournalEdition& edition, ui::Form& form) {
    std::string stored;
    try {
        stored = system.data.readFirstLineOrEmpty(edition.counterFile);
    } catch (const Failure&) {
    }
    CounterText(form, edition) = stored;
}

// Shows in the voucher label the number that the next posting writes; a recalled number stays while
// its correction is pending.
void ShowNextVoucherNumber(ui::Form& form, const JournalEdition& edition, const JournalState& state) {
    if (state.recalledRow && edition.counterLabel.empty()) return;
    const std::string next = std::to_string(NextVoucherNumber(CounterText(form, edition), form.grid()));
    if (!edition.counterLabel.empty()) form.label(edition.counterLabel).caption = next;
    if (!state.recalledRow) form.label(edition.voucherLabel).caption = next;
}

}  // namespace

void StoreEntry(System& system, const JournalEdition& edition, JournalState& state, StoreKind kind) {
    // The correction button acts only on a recalled entry.
    if (kind == StoreKind::Correction && !state.recalledRow) return;
    auto& form = system.form(edition.form);

    const auto check = ValidateEntryInput(system, edition);
    auto& message = form.label(edition.messageLine);
    if (check != EntryCheck::Ok) {
        message.caption = std::string(EntryCheckMessage(check));
        return;
    }
    message.caption.clear();

    if (kind == StoreKind::Posting && state.recalledRow && !edition.correctionButton.empty()) {
        // The two buttons named as their captions read.
        system.desktop.messageBox("「" + form.button(edition.postingButton).caption + "」ではなく、「" +
                                      form.button(edition.correctionButton).caption + "」を押してください。",
                                  kProgramTitle);
        return;
    }

    auto& date = form.textBox(edition.dateBox);
    date.caret = 0;
    date.setFocus();
    try {
        WriteEntry(system, edition, state, kind, form);
    } catch (const Failure& failure) {
        // The operation's own message, and under it the cause.
        system.desktop.messageBox(std::string(edition.postingFailure) + "\n" + failure.what(), kProgramTitle);
    }
}

namespace {

// The row that a recall box names: a voucher number 1 to the last entry row whose row holds an entry.
std::optional<int> RecalledRow(std::string_view typed, const ui::Grid& journal) {
    const auto number = ReadInt16(typed);
    if (!number) return std::nullopt;
    const int row = *number;
    if (row < journal.fixedRows() || row >= journal.rows() || !RowHoldsEntry(journal, row)) return std::nullopt;
    return row;
}

}  // namespace

void RecallEntry(System& system, const JournalEdition& edition, JournalState& state) {
    auto& form = system.form(edition.form);
    const auto& grid = form.grid();
    const auto row = RecalledRow(form.textBox(edition.recallBox).text, grid);
    if (!row) {
        system.desktop.messageBox(std::string(kRecallFailure), kProgramTitle);
        return;
    }
    const auto& c = JournalLayoutOf(edition.edition);
    const int r = *row;
    form.label(edition.voucherLabel).caption = std::to_string(r);
    SetBoxText(form.textBox(edition.dateBox), grid.text(r, c.date));
    SetBoxText(form.textBox(edition.debitBox), grid.text(r, c.debitCode));
    SetBoxText(form.textBox(edition.creditBox), grid.text(r, c.creditCode));
    SetBoxText(form.textBox(edition.amountBox), grid.text(r, c.amount));
    SetBoxText(form.textBox(edition.descriptionBox), grid.text(r, c.description));
    if (!edition.debitClassList.empty()) {
        auto& list = form.list(edition.debitClassList);
        list.selected = ClassItem(list, grid.text(r, c.debitClass));
    }
    if (!edition.creditClassList.empty()) {
        auto& list = form.list(edition.creditClassList);
        list.selected = ClassItem(list, grid.text(r, c.creditClass));
    }
    state.recalledRow = r;
    ShowCorrectionState(form, edition, state);
    form.grid().showCell(r, 0);
}

void EndCorrection(System& system, const JournalEdition& edition) {
    auto& state = JournalStateOf(system, edition.edition);
    if (!state.recalledRow) return;
    auto& form = system.form(edition.form);
    state.recalledRow.reset();
    ShowCorrectionState(form, edition, state);
    const std::string next = NextNewNumber(system, edition, form);
    form.label(edition.voucherLabel).caption = next;
    if (!edition.counterLabel.empty()) form.label(edition.counterLabel).caption = next;
}

void LoadJournal(System& system, const JournalEdition& edition) {
    auto& form = system.form(edition.form);
    auto& grid = form.grid();
    auto& state = JournalStateOf(system, edition.edition);
    // The recalled row may hold another entry once the file is pasted over the grid.
    EndCorrection(system, edition);
    const auto file = system.data.file(edition.journalFile);
    TableText table;
    try {
        table = system.data.readTable(edition.journalFile);
    } catch (const Failure&) {
        std::error_code ec;
        state.loadRefused = std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
        if (state.loadRefused) throw;
        // A missing file (the first day, before the first posting creates it, or a journal the user
        // took away) is an empty journal, and refuses no posting: the voucher label still shows the
        // number that the next posting writes, and the user is told where the file comes from.
        ReplaceTableRows(system.data, edition.journalFile, TableText(), grid);
        TakeUpCounter(system, edition, form);
        ShowNextVoucherNumber(form, edition, state);
        throw Notice(std::string(edition.missingJournalNotice) + ": " + file.string());
    }
    try {
        ReplaceTableRows(system.data, edition.journalFile, table, grid);
    } catch (const Failure&) {
        state.loadRefused = true;  // the grid cannot hold the file
        system.data.forget(edition.journalFile);
        throw;
    }
    state.loadRefused = false;
    TakeUpCounter(system, edition, form);
    ShowNextVoucherNumber(form, edition, state);
}

void StartJournal(System& system, const JournalEdition& edition, const std::string& counterText) {
    auto& form = system.form(edition.form);
    auto& state = JournalStateOf(system, edition.edition);
    state.recalledRow.reset();
    form.label(edition.voucherLabel).caption = counterText;
    if (!edition.counterLabel.empty()) form.label(edition.counterLabel).caption = counterText;
    ShowCorrectionState(form, edition, state);
}

void JournalFileReplaced(System& system, const JournalEdition& edition) { LoadJournal(system, edition); }

void CounterFileReplaced(System& system, const JournalEdition& edition) {
    auto& form = system.form(edition.form);
    const auto& state = JournalStateOf(system, edition.edition);
    const std::string counter = system.data.readFirstLineOrEmpty(edition.counterFile);
    if (!edition.counterLabel.empty()) form.label(edition.counterLabel).caption = counter;
    if (!state.recalledRow) form.label(edition.voucherLabel).caption = counter;
    ShowNextVoucherNumber(form, edition, state);
}

std::string& CounterText(System& system, Edition edition) {
    const auto& journal = JournalOf(edition);
    return CounterText(system.form(journal.form), journal);
}

}  // namespace qurel::journal
