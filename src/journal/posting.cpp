#include "journal/posting.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "accounts/account_chart.h"
#include "base/failure.h"
#include "books/journal.h"
#include "books/data_files.h"
#include "books/numbers.h"
#include "books/tax_rule.h"
#include "screens/file_creation.h"
#include "screens/form_names.h"
#include "screens/program_texts.h"
#include "screens/system.h"

namespace qurel::journal {

namespace {

constexpr std::string_view kNoTaxPostingFailure = "エラーが発生しました。入力を間違えている可能性があります";
constexpr std::string_view kTaxPostingFailure = "エラーが発生しました。入力をやり直してください。";
constexpr std::string_view kRecallFailure = "エラーが発生しました。入力を間違えている可能性があります";
// A store refused for a cause in the files or the books (Refusal): nothing typed is wrong.
constexpr std::string_view kEntryNotStored = "この仕訳は登録されていません。";
constexpr std::string_view kCorrectionNotStored = "この修正は登録されていません。";

}  // namespace

const JournalEdition& NoTaxJournal() {
    static const JournalEdition edition{
        .edition = books::Edition::NoTax,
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
        .postingFailure = kNoTaxPostingFailure,
        .missingJournalRoad = "最初の仕訳を登録すると作られます",
    };
    return edition;
}

const JournalEdition& TaxJournal() {
    static const JournalEdition edition{
        .edition = books::Edition::Tax,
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
        .postingFailure = kTaxPostingFailure,
        .missingJournalRoad = MakeTheFileThere(kTaxFileCreation, books::files::taxJournal),
    };
    return edition;
}

const JournalEdition& JournalOf(books::Edition edition) {
    return edition == books::Edition::Tax ? TaxJournal() : NoTaxJournal();
}

// ---- entry checks ----------------------------------------------------------------------------

std::optional<std::int32_t> EntryAmount(std::string_view text) {
    const auto value = books::ReadDouble(text);
    if (!value) return std::nullopt;
    const double yen = std::round(*value);
    if (yen < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        yen > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(yen);
}

namespace {

bool NamesRealDay(std::string_view text) {
    const auto date = books::ReadInt32(text);
    return date && books::IsRealDay(*date);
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

// ---- operations ------------------------------------------------------------------------------

namespace {

books::Journal& BookOf(System& system, const JournalEdition& edition) {
    return JournalBookOf(system, edition.edition);
}

void SetBoxText(ui::TextBox& box, std::string text) {
    box.text = std::move(text);
    box.moveCaret(0);
}

void ShowCorrectionState(ui::Form& form, const JournalEdition& edition, const JournalState& state) {
    form.label(edition.modeLabel).caption =
        std::string(state.recalledRow ? kCorrectionPending : edition.noCorrectionCaption);
}

// The voucher labels show the book's counter: the counter label (where the screen has one) always,
// the voucher label while no correction is pending; a pending correction's voucher label shows its
// recalled number.
void ShowVoucherNumbers(ui::Form& form, const JournalEdition& edition, const books::Journal& book,
                        const JournalState& state) {
    if (!edition.counterLabel.empty()) form.label(edition.counterLabel).caption = book.counter();
    form.label(edition.voucherLabel).caption = state.recalledRow ? std::to_string(*state.recalledRow) : book.counter();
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

// The class item a posting stores on a side: its account's registered class (`registered`, -1 where
// the side takes none: books::tax::TakesRegisteredClass, and an account that the registry gives no
// class, an empty cell or a text that is no class), else what the list shows. A registry cannot hold
// the reduced rate: on an account registered at the standard rate, the reduced rate shown in the list
// (a reduced-rate purchase or sale) stays. What a list shows was chosen for the entry in the boxes, or
// recalled with it: every store and every end of a correction leave both lists showing no class.
int PostedClassItem(const ui::ListBox& list, int registered) {
    if (registered < 0) return list.selected;
    if (ItemText(list, registered) == books::tax::kStandardClass &&
        ItemText(list, list.selected) == books::tax::kReducedClass)
        return list.selected;
    return registered;
}

books::EntryAccount ReadSide(System& system, ui::Form& form, const JournalEdition& edition, StoreKind kind,
                             const std::string& box, const std::string& classList, books::EntrySide entrySide) {
    books::EntryAccount side;
    side.code = *accounts::ChartCodeOfTyped(form.textBox(box).text);  // the entry checks have passed
    side.name = *accounts::AccountName(system, edition.edition, side.code);
    if (!classList.empty()) {
        const auto& list = form.list(classList);
        const int registered =
            books::tax::TakesRegisteredClass(entrySide, side.code)
                ? ClassItem(list, accounts::RegisteredTaxClass(system, side.code).value_or(""))
                : -1;
        // A stored correction keeps every class as the list shows it.
        side.taxClass = ItemText(list, kind == StoreKind::Posting ? PostedClassItem(list, registered) : list.selected);
    }
    return side;
}

// The entry in the boxes (the entry checks have passed).
books::JournalEntry EntryOfBoxes(System& system, ui::Form& form, const JournalEdition& edition, StoreKind kind) {
    books::JournalEntry entry;
    entry.debit =
        ReadSide(system, form, edition, kind, edition.debitBox, edition.debitClassList, books::EntrySide::Debit);
    entry.credit =
        ReadSide(system, form, edition, kind, edition.creditBox, edition.creditClassList, books::EntrySide::Credit);
    entry.date = books::ToInt32(form.textBox(edition.dateBox).text);
    entry.yen = *EntryAmount(form.textBox(edition.amountBox).text);
    entry.description = form.textBox(edition.descriptionBox).text;
    return entry;
}

// How the user takes the files up again before storing the entry: the menu's journal button loads
// both. That reload ends a pending correction, so a correction then goes on to its voucher, recalled
// again and corrected again.
std::string TakeUpAgain(ui::Form& form, const JournalEdition& edition, const JournalState& state) {
    if (!state.recalledRow) return std::string(books::kOpenJournalAgain);
    const auto& store = edition.correctionButton.empty() ? edition.postingButton : edition.correctionButton;
    return "メニューから開き直し、伝票ＮＯ " + std::to_string(*state.recalledRow) + " を「" +
           form.button(edition.recallButton).caption + "」で呼び出し直して、「" + form.button(store).caption +
           "」で修正し直してください";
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

// Stores the entry in the boxes (books::StoreEntry), then the correction state ends, the entry boxes
// and the class lists empty, and the labels show the counter. A refusal or a failed rewrite of the
// journal file leaves the boxes and lists as they are, so that pressing again stores the same entry.
void WriteEntry(System& system, const JournalEdition& edition, JournalState& state, StoreKind kind,
                ui::Form& form) {
    auto& book = BookOf(system, edition);
    const auto entry = EntryOfBoxes(system, form, edition, kind);
    const auto stored =
        books::StoreEntry(book, system.data, entry, state.recalledRow, TakeUpAgain(form, edition, state));
    form.grid().showCell(stored.row, 0);

    state.recalledRow.reset();
    ShowCorrectionState(form, edition, state);
    ClearEntryBoxes(form, edition);
    ClearClassLists(form, edition);
    ShowVoucherNumbers(form, edition, book, state);
    // The entry is stored already: a counter file that could not be rewritten is told, naming it.
    if (stored.counterFailure)
        system.desktop.messageBox("仕訳は登録されました（伝票ＮＯ " + std::to_string(stored.row) +
                                      "）。次の伝票番号を保存できませんでした。\n" + *stored.counterFailure,
                                  kProgramTitle);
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
    date.moveCaret(0);
    date.setFocus();
    const bool correction = state.recalledRow.has_value();
    try {
        WriteEntry(system, edition, state, kind, form);
    } catch (const Refusal& refusal) {
        system.desktop.messageBox(std::string(correction ? kCorrectionNotStored : kEntryNotStored) + "\n" +
                                      refusal.what(),
                                  kProgramTitle);
    } catch (const Failure& failure) {
        // The operation's own message, and under it the cause.
        system.desktop.messageBox(std::string(edition.postingFailure) + "\n" + failure.what(), kProgramTitle);
    }
}

void RecallEntry(System& system, const JournalEdition& edition, JournalState& state) {
    auto& form = system.form(edition.form);
    const auto& book = BookOf(system, edition);
    const auto& journal = book.table();
    // A journal whose load was refused refuses the recall, naming its file; a number that names no
    // entry is the input's.
    const auto row = books::RecalledRow(form.textBox(edition.recallBox).text, book, system.data);
    if (!row) {
        system.desktop.messageBox(std::string(kRecallFailure), kProgramTitle);
        return;
    }
    const auto& c = books::JournalLayoutOf(edition.edition);
    const int r = *row;
    form.label(edition.voucherLabel).caption = std::to_string(r);
    SetBoxText(form.textBox(edition.dateBox), journal.text(r, c.date));
    SetBoxText(form.textBox(edition.debitBox), journal.text(r, c.debitCode));
    SetBoxText(form.textBox(edition.creditBox), journal.text(r, c.creditCode));
    SetBoxText(form.textBox(edition.amountBox), journal.text(r, c.amount));
    SetBoxText(form.textBox(edition.descriptionBox), journal.text(r, c.description));
    if (!edition.debitClassList.empty()) {
        auto& list = form.list(edition.debitClassList);
        list.selected = ClassItem(list, journal.text(r, c.debitClass));
    }
    if (!edition.creditClassList.empty()) {
        auto& list = form.list(edition.creditClassList);
        list.selected = ClassItem(list, journal.text(r, c.creditClass));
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
    ShowVoucherNumbers(form, edition, BookOf(system, edition), state);
}

namespace {

// The voucher labels of the journal screen, where it exists, show the book's counter.
void ShowCounterWhereShown(System& system, const JournalEdition& edition) {
    if (ui::Form* form = system.forms.find(edition.form))
        ShowVoucherNumbers(*form, edition, BookOf(system, edition), JournalStateOf(system, edition.edition));
}

}  // namespace

void LoadJournal(System& system, const JournalEdition& edition) {
    auto& book = BookOf(system, edition);
    // The recalled row may hold another entry once the file is pasted over the table.
    EndCorrection(system, edition);
    std::optional<std::string> message;
    try {
        message = books::LoadJournal(book, system.data, edition.missingJournalRoad);
    } catch (const Failure&) {
        ShowCounterWhereShown(system, edition);
        throw;
    }
    ShowCounterWhereShown(system, edition);
    // The journal is loaded (or kept, its file deleted): the screen opens all the same.
    if (message) system.desktop.messageBox(*message, kProgramTitle);
}

void StartJournal(System& system, const JournalEdition& edition, const books::CounterRead& counter) {
    auto& state = JournalStateOf(system, edition.edition);
    auto& book = BookOf(system, edition);
    state.recalledRow.reset();
    books::StartJournal(book, system.data, counter);
    if (ui::Form* form = system.forms.find(edition.form)) ShowJournalBook(system, edition, *form);
}

void ShowJournalBook(System& system, const JournalEdition& edition, ui::Form& form) {
    const auto& state = JournalStateOf(system, edition.edition);
    ShowVoucherNumbers(form, edition, BookOf(system, edition), state);
    ShowCorrectionState(form, edition, state);
}

void JournalTakenUp(System& system, const JournalEdition& edition) {
    EndCorrection(system, edition);
    ShowCounterWhereShown(system, edition);
}

}  // namespace qurel::journal
