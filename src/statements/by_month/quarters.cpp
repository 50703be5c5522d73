/*
 * Computes the month cells of the half-year income statements by turning a quarter's table row
 * into a recipe and three month columns and handing both to the statement engine. The quarter
 * table says what each first month subtracts, and the button table splits a quarter's lines among
 * its buttons. ComputeQuarterLines checks its arguments, builds the columns, picks the recipe and
 * lets the engine write into the caller's grids. Both tables and both recipes are built once and
 * shared for the life of the program, so the references and pointers handed out stay valid.
 */
#include "statements/by_month/quarters.h"

#include <utility>

#include "base/failure.h"
#include "books/numbers.h"

namespace qurel::statements {

// ---- the tables ------------------------------------------------------------------------------------

const std::vector<Quarter>& QuarterTable() {
    using books::Arithmetic;
    using books::Edition;
    using books::MonthEndBound;
    static const std::vector<Quarter> table = {
        {Edition::NoTax, 1, Half::First, {1, 2, 3}, FirstMonthRule::Nothing, 0, Arithmetic::Checked32},
        {Edition::NoTax, 2, Half::First, {4, 5, 6}, FirstMonthRule::OwnEarlierCells, 0, Arithmetic::DoubleUnlimited},
        {Edition::NoTax, 3, Half::Second, {7, 8, 9}, FirstMonthRule::FirstHalfCells, 0, Arithmetic::DoubleUnlimited},
        {Edition::NoTax, 4, Half::Second, {10, 11, 12}, FirstMonthRule::OpeningCumulative, MonthEndBound(9),
         Arithmetic::DoubleUnlimited},
        {Edition::Tax, 1, Half::First, {1, 2, 3}, FirstMonthRule::Nothing, 0, Arithmetic::Checked32},
        {Edition::Tax, 2, Half::First, {4, 5, 6}, FirstMonthRule::OwnEarlierCells, 0, Arithmetic::DoubleUnlimited},
        {Edition::Tax, 3, Half::Second, {7, 8, 9}, FirstMonthRule::FirstHalfCells, 0, Arithmetic::DoubleUnlimited},
        {Edition::Tax, 4, Half::Second, {10, 11, 12}, FirstMonthRule::OpeningCumulative, MonthEndBound(9),
         Arithmetic::DoubleUnlimited},
    };
    return table;
}

const Quarter& QuarterOf(books::Edition edition, int number) {
    for (const auto& quarter : QuarterTable())
        if (quarter.edition == edition && quarter.number == number) return quarter;
    throw ProgramError("QuarterOf: no quarter " + std::to_string(number));
}

const std::vector<QuarterButton>& QuarterButtonTable() {
    static const std::vector<QuarterButton> table = {
        {books::Edition::NoTax, 1, "Command1", 1, 24},   // Form8_Command1_Click
        {books::Edition::NoTax, 1, "Command6", 25, 43},  // Form8_Command6_Click
        {books::Edition::NoTax, 2, "Command4", 1, 24},   // Form8_Command4_Click
        {books::Edition::NoTax, 2, "Command7", 25, 43},  // Form8_Command7_Click
        {books::Edition::NoTax, 3, "Command1", 1, 24},   // Form17_Command1_Click
        {books::Edition::NoTax, 3, "Command3", 25, 43},  // Form17_Command3_Click
        {books::Edition::NoTax, 4, "Command5", 1, 24},   // Form17_Command5_Click
        {books::Edition::NoTax, 4, "Command9", 25, 43},  // Form17_Command9_Click
        {books::Edition::Tax, 1, "Command1", 1, 22},     // Form34_Command1_Click
        {books::Edition::Tax, 1, "Command2", 23, 43},    // Form34_Command2_Click
        {books::Edition::Tax, 2, "Command3", 1, 20},     // Form34_Command3_Click
        {books::Edition::Tax, 2, "Command4", 21, 43},    // Form34_Command4_Click
        {books::Edition::Tax, 3, "Command1", 1, 20},     // Form35_Command1_Click
        {books::Edition::Tax, 3, "Command2", 21, 43},    // Form35_Command2_Click
        {books::Edition::Tax, 4, "Command3", 1, 18},     // Form35_Command3_Click
        {books::Edition::Tax, 4, "Command4", 19, 37},    // Form35_Command4_Click
        {books::Edition::Tax, 4, "Command7", 38, 43},    // Form35_Command7_Click
    };
    return table;
}

bool StartsRun(const QuarterButton& button) {
    const auto rule = QuarterOf(button.edition, button.quarter).firstMonth;
    return button.firstLine == 1 && (rule == FirstMonthRule::Nothing || rule == FirstMonthRule::OpeningCumulative);
}

std::vector<const QuarterButton*> EarlierButtonsOfRun(const QuarterButton& button) {
    std::vector<const QuarterButton*> earlier;
    for (const auto& other : QuarterButtonTable()) {
        if (other.edition != button.edition) continue;
        // Clearing comes before the identity test, so a button that starts a run gets an empty
        // list.
        if (StartsRun(other)) earlier.clear();
        // Compared by address: the argument must be the table's own row, and an equal copy would
        // end in the ProgramError below.
        if (&other == &button) return earlier;
        const bool sharesALine = other.firstLine <= button.lastLine && button.firstLine <= other.lastLine;
        if (other.quarter == button.quarter || sharesALine) earlier.push_back(&other);
    }
    throw ProgramError("EarlierButtonsOfRun: the button is not in the table");
}

const std::string& QuarterScreen(const Quarter& quarter) {
    const auto& e = ReportEditionOf(quarter.edition);
    return quarter.half == Half::First ? e.firstHalf : e.secondHalf;
}

int MonthGridColumn(books::Edition edition, int month) {
    // January and July share a column, as do June and December, so a column number means a month
    // only together with its grid.
    return ReportEditionOf(edition).firstMonthColumn + (month - 1) % kMonthsPerHalf;
}

namespace {

// The statement table's words, as the recipes below are written in them.
using books::C;
using books::D;
using books::Minus;
using books::PrevC;
using books::PrevD;
using books::PriorCells;
using books::T;
using books::Term;
using books::V;

std::vector<Term> CellTerms(int first, int last) {
    std::vector<Term> terms;
    for (int line = first; line <= last; ++line) terms.push_back(T(line));
    return terms;
}

books::StatementRecipe BuildRecipe(books::Arithmetic grossProfit) {
    // Line 7 from what the press formed (line 1's month less line 6), or from the two cells.
    const books::LineOverride line7 =
        grossProfit == books::Arithmetic::Checked32
            ? books::LineOverride{.line = 7,
                                  .terms = std::vector<Term>{C(1), Minus(D(1)), Minus(PrevC(1)), PrevD(1),
                                                      Minus(PriorCells(1)), Minus(V(6))}}
            : books::LineOverride{.line = 7, .terms = std::vector<Term>{T(1), Minus(T(6))}, .arithmetic = grossProfit};
    const books::LineOverride overrides[] = {
        // 差引原価: line 4's value less line 5's month terms, one by one.
        {.line = 6, .terms = std::vector<Term>{V(4), Minus(C(5)), D(5), PrevC(5), Minus(PrevD(5)), PriorCells(5)}},
        line7,                                                                           // 差引金額
        {.line = 32, .writes = books::CellWrites::Once},                                        // 計
        {.line = 33, .arithmetic = books::Arithmetic::DoubleRounded},                           // 差引金額
        {.line = 37, .terms = CellTerms(34, 36)},                                        // 計
        {.line = 42, .terms = CellTerms(38, 41)},                                        // 計
    };
    return books::StatementRecipe().with(overrides);
}

}  // namespace

const books::StatementRecipe& QuarterRecipe(const Quarter& quarter) {
    static const auto checked = BuildRecipe(books::Arithmetic::Checked32);
    static const auto unlimited = BuildRecipe(books::Arithmetic::DoubleUnlimited);
    if (quarter.grossProfit == books::Arithmetic::Checked32) return checked;
    if (quarter.grossProfit == books::Arithmetic::DoubleUnlimited) return unlimited;
    throw ProgramError("QuarterRecipe: no such gross-profit arithmetic");
}

// The month columns: each month's sums to its bound; a first month less the earlier cells as they
// stand (January to March of the same screen for April, the FirstHalfMonthCells of the first-half
// screen for July) or the cumulative amount to the opening bound taken in the same pass
// (FourthQuarterLineAmounts), a later month less the previous month's sums.
std::vector<books::MonthColumn> QuarterColumns(const Quarter& quarter, const QuarterGrids& grids) {
    std::vector<books::MonthColumn> columns;
    for (int k = 0; k < kMonthsPerQuarter; ++k) {
        const int month = quarter.months[static_cast<std::size_t>(k)];
        books::MonthColumn column{
            MonthGridColumn(quarter.edition, month), books::DateBound{books::MonthEndBound(month)}, {}};
        if (k > 0) {
            // May subtracts April's cumulative amount, not April's cell, so only a quarter's first
            // month depends on what the grid shows.
            column.prior = books::Prior::Bound(books::MonthEndBound(quarter.months[static_cast<std::size_t>(k - 1)]));
        } else if (quarter.firstMonth == FirstMonthRule::OpeningCumulative) {
            column.prior = books::Prior::Bound(quarter.openingBound);
        } else if (quarter.firstMonth == FirstMonthRule::OwnEarlierCells) {
            std::vector<int> cols;
            // For April this gathers the columns of months 1 to 3.
            for (int m = month - kMonthsPerQuarter; m < month; ++m) cols.push_back(MonthGridColumn(quarter.edition, m));
            column.prior = books::Prior::Cells(std::move(cols));
        } else if (quarter.firstMonth == FirstMonthRule::FirstHalfCells) {
            if (!grids.firstHalf) throw ProgramError("the quarter needs the first-half screen");
            std::vector<int> cols;
            for (int m = 1; m <= kMonthsPerHalf; ++m) cols.push_back(MonthGridColumn(quarter.edition, m));
            // The first-half grid must be passed along: the same column numbers on July's own
            // screen hold July to December.
            column.prior = books::Prior::Cells(std::move(cols), grids.firstHalf);
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

void ComputeQuarterLines(const books::JournalIndex& journal, const Quarter& quarter, const QuarterGrids& grids,
                         int firstLine, int lastLine, const books::tax::TaxRates* rates) {
    if (firstLine < 1 || lastLine > kLastMonthByMonthLine || firstLine > lastLine)
        throw ProgramError("ComputeQuarterLines: lines " + std::to_string(firstLine) + " to " +
                           std::to_string(lastLine));
    if (quarter.edition == books::Edition::Tax && !rates)
        throw ProgramError("ComputeQuarterLines: the tax edition needs its rates");
    // Built before the engine runs, so a missing first-half grid is reported while every cell
    // still has its old text.
    const auto columns = QuarterColumns(quarter, grids);
    books::ComputeStatement(QuarterRecipe(quarter), journal, rates, grids.screen, columns, firstLine, lastLine);
}

}  // namespace qurel::statements
