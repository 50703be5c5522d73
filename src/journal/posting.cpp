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
// A store refused because a file is not what the screen took up: nothing typed is wrong.
constexpr std::string_view kEntryNotStored = "この仕訳は登録されていません。";
constexpr std::string_view kCorrectionNotStored = "この修正は登録されていません。";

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
        .recallButton = "Command2",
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
        .recallButton = "Command4",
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

// No class list shows a class, as when the screen first opens: after a store and at the end of a
// correction, what a list shows is a choice made for the entry in the boxes, or one recalled with it.
void ClearClassLists(ui::Form& form, const JournalEdition& edition) {
    for (const auto* list : {&edition.debitClassList, &edition.creditClassList})
        if (!list->empty()) form.list(*list).selected = -1;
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
// (a reduced-rate purchase or sale) stays. What a list shows was chosen for the entry in the boxes, or
// recalled with it: every store and every end of a correction leave both lists showing no class.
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
};

SideOfEntry ReadSide(System& system, ui::Form& form, const JournalEdition& edition, StoreKind kind,
                     const std::string& box, const std::string& classList, bool debit) {
    SideOfEntry side;
    side.code = *accounts::ChartCodeOfTyped(form.textBox(box).text);  // the entry checks have passed
    side.name = *accounts::AccountName(system, edition.edition, side.code);
    side.classItem = -1;
    if (!classList.empty()) {
        const auto& list = form.list(classList);
        // The debit side of the fixed assets keeps the class chosen in its list.
        const int registered =
            debit && KeepsChosenDebitClass(side.code)
                ? -1
                : ClassItem(list, accounts::RegisteredTaxClass(system, side.code).value_or(""));
        // A stored correction keeps every class as the list shows it.
        side.classItem = kind == StoreKind::Posting ? PostedClassItem(list, registered) : list.selected;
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

// How the user takes the files up again before storing the entry: the menu's journal button loads
// both. That reload ends a pending correction, so a correction then goes on to its voucher, recalled
// again and corrected again.
std::string TakeUpAgain(ui::Form& form, const JournalEdition& edition, const JournalState& state) {
    if (!state.recalledRow) return std::string(kOpenAgain);
    const auto& store = edition.correctionButton.empty() ? edition.postingButton : edition.correctionButton;
    return "メニューから開き直し、伝票ＮＯ " + std::to_string(*state.recalledRow) + " を「" +
           form.button(edition.recallButton).caption + "」で呼び出し直して、「" + form.button(store).caption +
           "」で修正し直してください";
}

// Both files that the store rewrites are checked before either is written, each for a link to another
// data file and for a change since the screen took it up.
void CheckFilesWritable(System& system, const StoreFiles& files, std::string_view takeUpAgain) {
    system.data.checkRewrite(files.journalName, takeUpAgain);
    if (files.writesCounter) system.data.checkRewrite(files.counterName, takeUpAgain);
}

// The row's new cells.
std::vector<std::string> ComposeEntry(System& system, ui::Form& form, const JournalEdition& edition, StoreKind kind,
                                      int row) {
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
    return cells;
}

// Every cell must be one that the journal file can hold; nothing is written otherwise.
void CheckStorable(const std::vector<std::string>& cells, int row, const std::filesystem::path& journalFile) {
    for (std::size_t col = 0; col < cells.size(); ++col)
        if (!Cp932CanHold(cells[col]))
            throw Failure("保存できない文字があります（" + std::to_string(row) + " 行 " + std::to_string(col + 1) +
                          " 列）: " + journalFile.string());
}

// Writes the cells into the row, then rewrites the journal file. A failed or refused rewrite puts the
// row's earlier cells back, so that the grid keeps holding what the file holds.
void WriteRowAndSave(System& system, ui::Grid& grid, int row, const std::vector<std::string>& cells,
                     std::string_view journalFile, std::string_view takeUpAgain) {
    std::vector<std::string> before(cells.size());
    for (int col = 0; col < grid.cols(); ++col) {
        const auto i = static_cast<std::size_t>(col);
        before[i] = grid.text(row, col);
        grid.setText(row, col, cells[i]);
    }
    try {
        RewriteGrid(system.data, journalFile, grid, takeUpAgain);
    } catch (const Failure&) {
        for (int col = 0; col < grid.cols(); ++col) grid.setText(row, col, before[static_cast<std::size_t>(col)]);
        throw;
    }
}

// The boxes of the entry, which a correction corrects.
void ClearCorrectedBoxes(ui::Form& form, const JournalEdition& edition) {
    for (const auto* box : {&edition.dateBox, &edition.debitBox, &edition.creditBox, &edition.amountBox,
                            &edition.descriptionBox})
        SetBoxText(form.textBox(*box), {});
}

void ClearEntryBoxes(ui::Form& form, const JournalEdition& edition) {
    ClearCorrectedBoxes(form, edition);
    SetBoxText(form.textBox(edition.recallBox), {});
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
// files, the cells), then the row and the journal file, then the correction state, the entry boxes and
// the class lists, then the counter. A refusal leaves the grid and both files as they were; a failed
// rewrite of the journal file leaves the grid as it was and the boxes and lists as they are, so that
// pressing again stores the same entry.
void WriteEntry(System& system, const JournalEdition& edition, JournalState& state, StoreKind kind,
                ui::Form& form) {
    const bool correction = state.recalledRow.has_value();
    const StoreFiles files = FilesOfStore(system, edition, correction);
    const int row = TargetRow(edition, state, form, files.journal);
    const std::string takeUpAgain = TakeUpAgain(form, edition, state);
    CheckFilesWritable(system, files, takeUpAgain);
    const auto cells = ComposeEntry(system, form, edition, kind, row);
    CheckStorable(cells, row, files.journal);
    WriteRowAndSave(system, form.grid(), row, cells, files.journalName, takeUpAgain);
    state.fileTakenUp = true;
    form.grid().showCell(row, 0);

    state.recalledRow.reset();
    ShowCorrectionState(form, edition, state);
    ClearEntryBoxes(form, edition);
    ClearClassLists(form, edition);
    AdvanceCounter(system, edition, form, row, correction, files);
}

// The counter file into the text that holds the next new number, as the journal loads: the next
// posting rewrites the counter file that the screen took up. An unreadable counter file counts as an
// unusable counter (and, recorded as not read, refuses the posting's rewrite while it is there); what
// the load then says names the file and the cause, as the edition start does.
std::optional<std::string> TakeUpCounter(System& system, const JournalEdition& edition, ui::Form& form) {
    std::string stored;
    std::optional<std::string> unread;
    try {
        stored = system.data.readFirstLineOrEmpty(edition.counterFile);
    } catch (const Failure& failure) {
        unread = "次の伝票番号のファイルを読み込めません。ファイルを直してから、メニューから開き直してください"
                 "（それまで、伝票番号を保存する登録はできません）。\n" +
                 std::string(failure.what());
    }
    CounterText(form, edition) = stored;
    return unread;
}

// A message of the load, with what it says of the counter file below it.
std::string WithCounterNote(std::string message, const std::optional<std::string>& counterNote) {
    if (counterNote) message += "\n" + *counterNote;
    return message;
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
    const bool correction = state.recalledRow.has_value();
    try {
        WriteEntry(system, edition, state, kind, form);
    } catch (const RewriteRefused& refusal) {
        system.desktop.messageBox(std::string(correction ? kCorrectionNotStored : kEntryNotStored) + "\n" +
                                      refusal.what(),
                                  kProgramTitle);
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
    ClearCorrectedBoxes(form, edition);
    ClearClassLists(form, edition);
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
        // A missing file refuses no posting (it is read as missing, and a store may create it): the
        // voucher label still shows the number that the next posting writes.
        if (state.fileTakenUp) {
            // The file that the held journal came from or was written to is gone (a slip in a file
            // manager, a sync client that deletes and recreates): that is no new journal, so the held
            // one stays, and the next store writes it back whole, its new entry with it.
            const auto counterNote = TakeUpCounter(system, edition, form);
            ShowNextVoucherNumber(form, edition, state);
            const std::string deleted = "仕訳日記帳のファイルが、このプログラムが最後に読み込むか保存した後に、"
                                        "ほかで削除されています: " + file.string() +
                                        "\nこのプログラムが持っている仕訳（" + std::to_string(EntryCount(grid)) +
                                        " 件）はそのまま残し、次の登録でファイルに書き戻します";
            system.desktop.messageBox(WithCounterNote(deleted, counterNote), kProgramTitle);
            return;
        }
        // The first day, before the first posting creates the file: an empty journal, and the user
        // is told where the file comes from.
        ReplaceTableRows(TableText(), file, grid);
        const auto counterNote = TakeUpCounter(system, edition, form);
        ShowNextVoucherNumber(form, edition, state);
        throw Notice(WithCounterNote(std::string(edition.missingJournalNotice) + ": " + file.string(), counterNote));
    }
    try {
        ReplaceTableRows(table, file, grid);
    } catch (const Failure&) {
        state.loadRefused = true;  // the grid cannot hold the file
        state.fileTakenUp = false;  // and holds part of it
        system.data.forget(edition.journalFile);
        throw;
    }
    state.loadRefused = false;
    state.fileTakenUp = true;
    const auto counterNote = TakeUpCounter(system, edition, form);
    ShowNextVoucherNumber(form, edition, state);
    // The journal is loaded: the screen opens all the same.
    if (counterNote) system.desktop.messageBox(*counterNote, kProgramTitle);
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
