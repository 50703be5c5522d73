#pragma once
// The month-by-month income statement: one computation applied to four quarters and to ranges of
// statement lines. What a quarter changes is a row of the quarter table, what a button computes a row
// of the button table; the computation itself is one function.
//
// A month cell holds a line's amount for that single month as AmountText:
// - a journal line (the summed lines of the statement table, by their sign) takes its cumulative
//   amount to the month's bound (its account's side totals, SummedLineValue) less what came before the
//   month: for the quarter's second and third month, and for a quarter whose first month subtracts a
//   cumulative amount, the cumulative amount to the previous bound from the same computation; for a
//   first month that subtracts cells, the sum of the line's earlier month cells as they stand
//   (whichever button wrote them, read by line);
// - a derived line is an ordered list of terms over cells of the same month column (read back as they
//   stand), values formed in the same press, and the month terms of a journal line, evaluated left to
//   right from 0 in the line's arithmetic (the engine's recipe, income_statement.h).
//
// A press writes its lines strictly in line order, each line's three months in turn. It has no guard:
// a failure propagates with the cells written so far keeping their new text and the others their
// old. Lines 44 and 45 are never computed on these screens.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "books/edition.h"
#include "books/tax_rule.h"
#include "books/engine/income_statement.h"
#include "statements/report_layouts.h"
#include "ui/grid.h"

namespace qurel::statements {

inline constexpr int kMonthsPerQuarter = 3;
inline constexpr int kLastMonthByMonthLine = 43;

// What a quarter's first month subtracts from its cumulative amount.
enum class FirstMonthRule {
    Nothing,             // January: the cumulative amount itself
    OwnEarlierCells,     // April: the line's January to March cells of the same screen
    FirstHalfCells,      // July: the line's six cells of the first-half screen
    OpeningCumulative,   // October: the cumulative amount to the opening bound, from the same pass
};

struct Quarter {
    books::Edition edition;
    int number;  // 1 to 4
    Half half;   // the screen that shows it
    std::array<int, kMonthsPerQuarter> months;
    FirstMonthRule firstMonth;
    int openingBound = 0;               // OpeningCumulative: the bound the first month starts from
    books::Arithmetic grossProfit;             // line 7
};

// One quarter button: the lines it computes. A later button of a quarter reads the cells an earlier
// one wrote, by line.
struct QuarterButton {
    books::Edition edition;
    int quarter;
    std::string button;  // the control on the quarter's screen
    int firstLine, lastLine;
};

const std::vector<Quarter>& QuarterTable();
const Quarter& QuarterOf(books::Edition edition, int number);
const std::vector<QuarterButton>& QuarterButtonTable();

// Whether a press of the button reads no cell that an earlier press wrote: the first button of a
// quarter whose first month subtracts nothing or a cumulative amount of its own (January, October).
bool StartsRun(const QuarterButton& button);
// The buttons whose cells a press of the button reads, in table order: of the edition's buttons
// before it in the table since the last one that starts a run (StartsRun; none for a button that
// starts one), those of its own quarter (a derived line reads the month's cells of lower lines) and,
// of an earlier quarter, those that compute a line it computes too (its first month subtracts the
// line's earlier month cells).
std::vector<const QuarterButton*> EarlierButtonsOfRun(const QuarterButton& button);

// The screen of a quarter (Form8, Form17, ...) and the grid column of one of its months.
const std::string& QuarterScreen(const Quarter& quarter);
int MonthGridColumn(books::Edition edition, int month);

// ---- the recipe ---------------------------------------------------------------------------------

// The statement engine's recipe of a quarter: the base table with the month-by-month lines. Line 6 is
// line 4's value less line 5's month terms one by one, line 7 line 1's month terms less line 6's value
// (quarter 1) or a double difference of the two cells (grossProfit), line 32 the expense cells added
// and written once, line 33 the difference of two cells rounded once, lines 37 and 42 their cells.
const books::StatementRecipe& QuarterRecipe(const Quarter& quarter);

// ---- the computation ---------------------------------------------------------------------------

// The tables a press reads and writes: the quarter's own screen's and, for a first month that
// subtracts the first half, the first-half screen's.
struct QuarterGrids {
    CellTable& screen;
    const CellTable* firstHalf = nullptr;
};

// The quarter's three month columns on the engine: each month's bound, and what it subtracts (the
// previous month's bound, the opening bound, or the earlier cells of the first month's rule).
std::vector<books::MonthColumn> QuarterColumns(const Quarter& quarter, const QuarterGrids& grids);

// Computes lines firstLine to lastLine (within 1 to 43) of the quarter for its three months over the
// journal's index and writes each cell as it is formed (ComputeStatement with the quarter's recipe and
// columns). `rates` are the tax edition's (nullptr in the no-tax edition).
void ComputeQuarterLines(const books::JournalIndex& journal, const Quarter& quarter, const QuarterGrids& grids,
                         int firstLine, int lastLine, const books::tax::TaxRates* rates);

}  // namespace qurel::statements
