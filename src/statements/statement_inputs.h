#pragma once
// What a statement press reads from the system before it computes anything, built once per press and
// handed to every computation of the press: the edition's journal as the books index it for its version
// (books::Books::journalIndex, over books::JournalViewOf), the tax edition's rates read and checked, the
// balance-sheet registry's opening balances, and the version of the books so read.
#include <memory>
#include <optional>
#include <string>

#include "books/books_version.h"
#include "books/edition.h"
#include "books/engine/journal_index.h"
#include "books/tax_rule.h"
#include "screens/system.h"
#include "books/engine/balance_sheet.h"
#include "statements/report_state.h"
#include "base/cell_table.h"

namespace qurel::statements {

struct StatementInputs {
    books::Edition edition;
    // The journal: the books' index of the version the press reads, shared with every other press over
    // that version.
    std::shared_ptr<const books::JournalIndex> journal;
    std::optional<books::tax::TaxRates> rates;  // the tax edition's; none in the no-tax edition
    // The registry's opening balance of a row in whole yen, within 32 bits
    // (accounts::RegistryOpeningBalance) and not bounded to them (accounts::RegistryWideOpening). An
    // empty cell is 0, a cell that is no number fails naming the account.
    books::OpeningBalance opening;
    books::WideOpening wideOpening;
    // The books the press reads (books::Books::version, with the rates above).
    books::BooksVersion books;

    // What the engine's computations take: the rates, or nullptr in the no-tax edition.
    const books::tax::TaxRates* taxRates() const { return rates ? &*rates : nullptr; }
};

// Reads the inputs of a press. In the tax edition the two rate files are read and checked first, so a
// missing or bad rate stops the press before anything is written.
StatementInputs ReadStatementInputs(System& system, books::Edition edition);

// The basis of a press that computes on the report screen `screen` over these inputs: the books it
// reads, the generation of the screen's layout (ReportState).
Basis BasisOf(System& system, const StatementInputs& inputs, const std::string& screen);

// What differs between the basis that a figure was computed over and a press's basis now, in the
// words of the refusal: "仕訳日記帳" (the journal), "消費税率" (the rates) and "勘定科目の表" (a
// registry, or the layout), those that differ joined by "と"; empty when the figure belongs to the
// books and the layout now.
std::string BasisChange(const Basis& figure, const Basis& now);

// Why a figure that `press` ("「１月～３月の売上ー経費」", "年次損益計算書") computed over `figure` is
// not taken up by a press over `now`, as the refusal says it: what changed (BasisChange) in
// "<press>を計算した後で、仕訳日記帳が変わりました", or, for a press that stopped partway,
// "<press>の計算が途中で止まりました"; empty when the figure belongs to the state now.
std::string FigureRefusal(const Basis& figure, const Basis& now, const std::string& press);

// Runs a press's computation, which writes into the report screen's table `report`. When it fails
// after it has written a cell, `stopped` records that the press stopped partway (StoppedPartway)
// before the failure goes on; a failure before the first cell leaves the record as it leaves the
// cells, as they were.
template <class Compute, class Stopped>
void ComputeOrRecordStop(const CellTable& report, Compute&& compute, Stopped&& stopped) {
    const auto before = report.revision();
    try {
        compute();
    } catch (...) {
        if (report.revision() != before) stopped();
        throw;
    }
}

}  // namespace qurel::statements
