#pragma once
// Journal entry and correction on the two journal screens, one routine for both editions.
//
// The two journal screens (form2 in the no-tax edition, Form25 in the tax edition) differ in their
// control names, their grid columns, their messages and in how a correction is stored; all of that is
// data (JournalEdition, and books::JournalRulesOf for what the books do differently). The screens map
// their boxes to an entry (books::JournalEntry) and a recalled entry back into the boxes; the journal's
// rules (which row an entry goes to, the store and its rollback, the voucher counter, the loads) are
// the books' (books/journal.h). The voucher labels show the book's counter; a correction is an
// explicit state of the screen: the recalled row, set only by a recall that found an entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/edition.h"
#include "books/journal_layout.h"
#include "journal/journal_state.h"

namespace qurel {
class System;
}
namespace qurel::books {
class CounterRead;
}
namespace qurel::ui {
class Form;
}

namespace qurel::journal {

// What differs between the two journal screens (the journal's cells are JournalLayoutOf(edition)).
struct JournalEdition {
    books::Edition edition;
    std::string form;
    // The entry boxes, in the order the entry checks read them, then the description and the recall box.
    std::string dateBox, debitBox, creditBox, amountBox, descriptionBox, recallBox;
    std::string messageLine;   // the red line of the entry checks
    std::string voucherLabel;  // the number that the next store writes (books::Journal::counter)
    // The label that shows the counter while a recalled number is shown; empty: the edition has none.
    std::string counterLabel;
    // The label that shows the correction state: kCorrectionPending while a recalled entry awaits its
    // correction, else noCorrectionCaption.
    std::string modeLabel;
    std::string_view noCorrectionCaption;
    // The posting button, and the button that stores a correction. No-tax: none, the posting button
    // stores a pending correction. Tax: the posting button refuses while one is pending, and the
    // correction button stores it.
    std::string postingButton, correctionButton;
    std::string recallButton;  // recalls the entry that the recall box names
    std::string debitClassList, creditClassList;  // empty in the no-tax edition
    std::string_view postingFailure;  // the posting's own message box text
    // How the user makes the journal file while it is not made yet, ending the load's notice.
    std::string missingJournalRoad;
};

const JournalEdition& NoTaxJournal();
const JournalEdition& TaxJournal();
const JournalEdition& JournalOf(books::Edition edition);


// ---- entry checks ----------------------------------------------------------------------------

// The outcome of the entry checks: all boxes pass, or the first box that fails.
enum class EntryCheck : std::int16_t { Ok, DateError, DebitCodeError, CreditCodeError, AmountError };

struct EntryTexts {
    std::string_view date, debitCode, creditCode, amount;
};

// The first box that fails, in the order date, debit code, credit code, amount; Ok when none.
// The date must convert to a whole number that names a real day (month 1 to 12, day 1 to the month's
// last, 229 included); a code must equal one of the AccountChart's codes; the amount must be a number
// whose whole yen fit a signed 32-bit integer. Zero and negative amounts and the same code on both
// sides pass; the description is not looked at.
EntryCheck ValidateEntryInput(const EntryTexts& entry);
// The same on the boxes of a journal screen.
EntryCheck ValidateEntryInput(System& system, const JournalEdition& edition);
// The message line's text for a failed check ("" for Ok).
std::string_view EntryCheckMessage(EntryCheck result);
// Every text the message line takes for a failed check.
std::vector<std::string> EntryCheckMessages();
// The correction state a journal screen's mode label shows: a pending correction, and the tax
// screen's word for none (the no-tax screen shows nothing then).
inline constexpr std::string_view kCorrectionPending = "修正仕訳";
inline constexpr std::string_view kNoCorrection = "***";

// The whole yen of an amount as the amount format rounds it (halves away from zero); none when the
// text is no number or the yen leave the signed 32-bit range.
std::optional<std::int32_t> EntryAmount(std::string_view text);

// ---- operations ------------------------------------------------------------------------------

enum class StoreKind {
    Posting,     // the posting button
    Correction,  // the tax edition's correction button
};

// Posts the entry in the boxes as a new entry, or stores a pending correction over its recalled row;
// the grid scrolls the row written into view.
// A failure shows the posting's message box with the cause below it where the input is the cause (a
// text that the files cannot hold); a store refused for a cause in the files or the books (Refusal: a
// file that is not what was taken up, one that cannot be written, a journal that could not be read or
// is full) says that the entry or the correction is not stored, without the posting's words that the
// input may be wrong, and where a file changed behind the program its cause names the road back (for
// a correction: the journal opened again from the menu, the voucher recalled again and corrected
// again).
void StoreEntry(System& system, const JournalEdition& edition, JournalState& state, StoreKind kind);

// Recalls the entry whose voucher number the recall box holds into the entry boxes; the mode label
// shows the correction pending, and the grid scrolls the entry's row into view, as a store does.
void RecallEntry(System& system, const JournalEdition& edition, JournalState& state);

// Ends a pending correction without storing it (the user left the journal screen for the menu, or
// the journal is loaded again): the voucher label shows the number that the next posting writes,
// the correction state its end. The entry boxes empty and the class lists show no class, so that
// nothing typed for the correction is left for the posting button to store as a new entry; the
// recall box keeps the voucher's number. Nothing when none is pending.
void EndCorrection(System& system, const JournalEdition& edition);

// Loads the journal file into the edition's journal and its counter file into the counter
// (books::LoadJournal: what the table holds afterwards, what a refused or missing file does) for the
// menus' journal and statements buttons; a pending correction ends first (EndCorrection). The voucher
// labels then show the number that the next posting writes, the journal screen's grid comes home to
// its first entry row (at once, or as the screen is built: ShowBooksTable), and what the load has to
// say shows in a message box (a journal file deleted
// behind the program, an unreadable counter file); a failure, and the first day's Notice, go on to
// the caller.
void LoadJournal(System& system, const JournalEdition& edition);

// The books took up a journal or counter file created in its place (the settings screens' file
// creation, books::CreateDataFile): a pending correction ends (EndCorrection), and the voucher labels
// show the number that the next posting writes.
void JournalTakenUp(System& system, const JournalEdition& edition);

// An edition start: any pending correction ends, and the counter text read from the counter file
// becomes the book's counter, which the voucher labels show; the edition's journal counts as started
// (books::Journal::started). No screen is made for it.
void StartJournal(System& system, const JournalEdition& edition, const books::CounterRead& counter);

// The journal screen shows the book: its voucher labels the counter (or a recalled number), its mode
// label the correction state. Where the screen exists it shows them after every step; a screen built
// later shows them as it is built.
void ShowJournalBook(System& system, const JournalEdition& edition, ui::Form& form);

}  // namespace qurel::journal
