#pragma once
// Journal entry and correction, one routine for both editions.
//
// The two journal screens (form2 in the no-tax edition, Form25 in the tax edition) differ in their
// control names, their grid columns, their files, their messages and in how a correction is stored;
// all of that is data (JournalEdition). The operations below read and write the screens through those
// names only.
//
// Voucher numbers. Row r of the JournalGrid holds the entry with voucher number r (1 to 5999). The
// counter text (the labels set at the edition start, the counter file) is read as a whole number:
// empty, no number or below 1 counts as 1, and when the row it names or a later row holds an entry it
// becomes one past the last row that holds one. So a new posting never lands on an entry, and the
// counter never goes back. A correction is an explicit state: the recalled row, set only by a recall
// that found an entry; storing it rewrites that row alone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/edition.h"
#include "common/journal_layout.h"
#include "journal/journal_state.h"
#include "ui/grid.h"

namespace qurel {
class System;
}

namespace qurel::journal {

// What differs between the two journal screens (the grid's cells are JournalLayoutOf(edition)).
struct JournalEdition {
    Edition edition;
    std::string form;
    // The entry boxes, in the order the entry checks read them, then the description and the recall box.
    std::string dateBox, debitBox, creditBox, amountBox, descriptionBox, recallBox;
    std::string messageLine;   // the red line of the entry checks
    std::string voucherLabel;  // the number that the next store writes
    // The label that keeps the next new number while a recalled number is shown; empty: the edition
    // has none and takes the number back from its counter file.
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
    std::string_view journalFile, counterFile;
    std::string_view postingFailure;  // the posting's own message box text
    // What a load says while the journal file is not made yet: where it comes from.
    std::string_view missingJournalNotice;
    // Whether storing a correction rewrites the counter file with the next new number.
    bool correctionWritesCounter;
};

const JournalEdition& NoTaxJournal();
const JournalEdition& TaxJournal();
const JournalEdition& JournalOf(Edition edition);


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

// ---- voucher numbers -------------------------------------------------------------------------

bool RowHoldsEntry(const ui::Grid& journal, int row);
// The last row that holds an entry; 0 when the journal is empty.
int LastEntryRow(const ui::Grid& journal);
// The next new voucher number for a counter text (see the head of this file).
int NextVoucherNumber(std::string_view counterText, const ui::Grid& journal);

// ---- operations ------------------------------------------------------------------------------

enum class StoreKind {
    Posting,     // the posting button
    Correction,  // the tax edition's correction button
};

// Posts the entry in the boxes as a new entry, or stores a pending correction over its recalled row;
// the grid scrolls the row written into view.
// A failure shows the posting's message box with the cause below it; a store refused because a file
// is not what the screen took up (RewriteRefused) says that the entry or the correction is not
// stored, and its cause names the road back (for a correction: the journal opened again from the
// menu, the voucher recalled again and corrected again), without the posting's words that the input
// may be wrong.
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

// Loads the journal file into the journal screen's grid (the menus' journal and statements buttons);
// a pending correction ends first (EndCorrection). Afterwards the grid equals the file: line i in row
// i, every row past the file's last line empty, so a journal put back shorter loses the later rows
// from the screen as well. The voucher label then shows the number that the next posting writes. A
// load that fails on a file that exists (refused, or longer than the grid) makes the screen refuse
// every store, and the ledgers and statements every computation over the journal, until a later load
// succeeds; the failure goes on to the caller. A missing file refuses no store:
// - on the first day (no journal file taken up yet) the grid is an empty journal, and the load goes
//   on as a Notice that says where the file comes from (missingJournalNotice);
// - where the grid holds a journal taken up from the file or written there (JournalState::fileTakenUp),
//   the file was deleted behind the screen: the grid keeps that journal, a message box says so, and
//   the load ends normally (the journal screen opens); the next store writes the journal back whole.
// A counter file that cannot be read counts as an unusable counter, and the load says so in a
// message box that names the file and the cause (with the missing file's words where there are
// any); the stores that rewrite the counter file stay refused until it is mended and loaded again.
void LoadJournal(System& system, const JournalEdition& edition);

// The journal file or the counter file has been replaced by a new one (the settings screens' file
// creation): the screen takes it up again, so that screen and file agree and no later store writes
// the replaced entries back. A new journal file is loaded as LoadJournal does.
void JournalFileReplaced(System& system, const JournalEdition& edition);
void CounterFileReplaced(System& system, const JournalEdition& edition);

// An edition start: any pending correction ends, and the counter text read from the counter file
// goes into the voucher labels.
void StartJournal(System& system, const JournalEdition& edition, const std::string& counterText);

// The text that holds the edition's next new voucher number while no correction is pending: the
// no-tax journal screen's counter label, the tax journal screen's voucher label. The edition start
// and a replaced counter file write it; the next posting reads it.
std::string& CounterText(System& system, Edition edition);

}  // namespace qurel::journal
