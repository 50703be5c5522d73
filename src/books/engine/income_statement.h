#pragma once
// The 45-line blue-return income statement engine, shared by every income statement of both editions:
// annual, monthly year-to-date and month by month. Three things describe a computation:
//
// - a recipe (StatementRecipe): what each line is. The base recipe is the 45-line table below; a
//   statement family changes single lines with overrides (LineOverride): the arithmetic of a derived
//   line, whether line 32 is rewritten after each addition, the terms of a derived line, the date test
//   of one side's pass, which side's pass runs first;
// - the columns (MonthColumn): where the amounts go. The annual and monthly statements write one
//   amount column; a month-by-month quarter writes several month columns, each with its bound and
//   what its month subtracts (Prior);
// - the lines to compute, a range of 1 to 43 (a quarter's buttons split the statement in ranges).
//
// How a month table row and a quarter column set are declared:
//
//     // The no-tax monthly statement: line 2's debit pass reads the date as a double, at most B - 1.
//     const StatementRecipe kMonthly = Recipe({{.line = 2, .debitDates = DateTest::Real}});
//     // One month (a month table row holds its bound): year to date, one amount column.
//     const MonthColumn toDate[] = {{.column = 2, .bound = DateBound{month.bound}}};
//     ComputeStatement(kMonthly, *inputs.journal, inputs.taxRates(), report, toDate);
//
//     // The second quarter of a first-half screen, columns 5 to 7: April subtracts the line's own
//     // January to March cells, May and June the cumulative amount to the previous bound.
//     const MonthColumn q2[] = {
//         {.column = 5, .bound = DateBound{431}, .prior = Prior::Cells({2, 3, 4})},
//         {.column = 6, .bound = DateBound{532}, .prior = Prior::Bound(431)},
//         {.column = 7, .bound = DateBound{631}, .prior = Prior::Bound(532)},
//     };
//     ComputeStatement(kByMonth, *inputs.journal, inputs.taxRates(), report, q2, 1, 24);
//
// (by_month/quarters.cpp and monthly/months.cpp hold the families' recipes and columns.)
//
// The base table, line by line:
// - a summed line (35 of them) takes its account from the text of its code cell in the report
//   (column 0, as the layout file loaded it) and is the account's credit total less its debit total
//   (lines 1, 5, 34, 35 and 36) or its debit total less its credit total (every other summed line).
//   In the tax edition a side's total is its tax-exclusive total by the tax rule (tax_rule.h), so
//   which lines net tax follows the account on the line: with the standard layout lines 1, 3, 9 to 14,
//   16, 17, 19, 21, 23 to 31, 35, 36, 40 and 41.
// - a derived line (4, 6, 7, 32, 33, 37, 42, 43) is an ordered list of terms, evaluated from left to
//   right from 0, each addition and subtraction checked against the signed 32-bit range, so that the
//   order of operations and the points where an overflow stops the computation are those of the
//   statement's definition:
//     4 = T3 + T2            6 = V4 - C5 + D5        7 = C1 - D1 - V4 + C5 - D5
//     32 = T8 + T9 + ... + T31 (its cell rewritten after each addition)
//     33 = T7 - T32          37 = C36 - D36 + C35 - D35 + C34 - D34
//     42 = D41 - C41 + D40 - C40 + D39 - C39 + D38 - C38          43 = T37 + T33 - T42
//   where Tn is line n's amount cell (of the same column) read back as a whole number, Vn the value
//   formed for line n in the same computation, and Cn, Dn the credit and debit totals of summed line n
//   held from its passes.
// - lines 44 and 45 are the blue-return special deduction and the income (deduction.h).
//
// A month column's amounts. A summed line's month value, with P the line's leading side (credit for a
// credit-less-debit line) and Q the other, b the column's bound and p its prior bound, is evaluated
// left to right, each step checked: P(b) - Q(b), then for Prior::Bound - P(p) + Q(p), for Prior::Cells
// - (the line's prior cells added in the order given). The sums to p are the ones the line's earlier
// column took, or, when no earlier column took them, gathered in the same pass as those to b (the
// October pass to 1032 and 931). A derived line's terms Cn and Dn read the sums to b, PrevC and PrevD
// those to p (skipped unless the column's prior is a bound), PriorCells the line's prior cells
// (skipped unless the column's prior is cells).
//
// A computation walks the lines in order and, within a line, the columns in order; it writes each cell
// as AmountText as soon as its value is known. It has no guard: a failure (journal_sums.h, a cell that
// is no number, the overflow failure) propagates to the caller's event, and the cells already written
// keep their new text, the others their old.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "books/chart_geometry.h"
#include "books/edition.h"
#include "base/failure.h"
#include "books/numbers.h"
#include "books/engine/journal_sums.h"
#include "base/cell_table.h"

namespace qurel::books {

inline constexpr int kStatementLineCount = chart::kIncomeStatementLines;
inline constexpr int kLastComputedLine = chart::kComputedStatementLines;  // 44 and 45 belong to the deduction
inline constexpr int kIncomeBeforeDeductionLine = kLastComputedLine;

enum class LineKind { Summed, Derived, Deduction };
enum class LineSign {
    CreditLessDebit,  // income lines: 1, 5, 34, 35, 36
    DebitLessCredit,  // every other summed line
};

struct Term {
    enum class Of {
        Cell,        // Tn: line n's amount cell of the column as it stands, read back as a number
        Value,       // Vn: the value formed for line n in the column in the same computation
        Debit,       // Dn: the debit total of summed line n held from its passes (at the column's bound)
        Credit,      // Cn: its credit total
        PriorDebit,  // the same at the column's prior bound (Prior::Bound columns only)
        PriorCredit,
        PriorCells,  // the sum of line n's prior cells, in the prior's order (Prior::Cells columns only)
    };
    Of of;
    int line;
    bool subtract = false;
};
// The terms as the table writes them: T(3), V(4), C(5), D(5), PrevC(5), PrevD(5), PriorCells(5),
// Minus(C(5)).
constexpr Term T(int line) { return {Term::Of::Cell, line}; }
constexpr Term V(int line) { return {Term::Of::Value, line}; }
constexpr Term C(int line) { return {Term::Of::Credit, line}; }
constexpr Term D(int line) { return {Term::Of::Debit, line}; }
constexpr Term PrevC(int line) { return {Term::Of::PriorCredit, line}; }
constexpr Term PrevD(int line) { return {Term::Of::PriorDebit, line}; }
constexpr Term PriorCells(int line) { return {Term::Of::PriorCells, line}; }
constexpr Term Minus(Term term) {
    term.subtract = !term.subtract;
    return term;
}

// How a derived line evaluates its terms.
enum class Arithmetic {
    Checked32,        // whole numbers, every step checked against the signed 32-bit range
    DoubleRounded,    // cells read as doubles, the result rounded once (halves to even) and checked
    DoubleUnlimited,  // cells read as doubles, the result shown as it is, without a 32-bit limit
};
enum class CellWrites {
    Once,           // the cell is written when the value is complete
    AfterEachTerm,  // the cell shows the running result after every term (line 32)
};

struct StatementLine {
    int line;
    LineKind kind;
    LineSign sign = LineSign::DebitLessCredit;  // summed lines
    std::vector<Term> terms{};                  // derived lines, in order of evaluation
    Arithmetic arithmetic = Arithmetic::Checked32;
    CellWrites writes = CellWrites::Once;
    // Summed lines: the date test of each side's pass, where it differs from the column bound's.
    std::optional<DateTest> debitDates{}, creditDates{};
    bool creditPassFirst = false;  // the credit pass runs before the debit pass
};

// The base table. Index n - 1 holds line n.
const std::array<StatementLine, kStatementLineCount>& StatementTable();
const StatementLine& StatementLineOf(int line);

// What one statement family changes on one line; unset fields keep the base.
struct LineOverride {
    int line;
    std::optional<std::vector<Term>> terms{};
    std::optional<Arithmetic> arithmetic{};
    std::optional<CellWrites> writes{};
    std::optional<DateTest> debitDates{}, creditDates{};
    std::optional<bool> creditPassFirst{};
};

class StatementRecipe {
public:
    StatementRecipe();  // the base table
    const StatementLine& line(int n) const;
    // A copy with the overrides applied in order.
    StatementRecipe with(std::initializer_list<LineOverride> overrides) const;
    StatementRecipe with(std::span<const LineOverride> overrides) const;

private:
    std::array<StatementLine, kStatementLineCount> lines_;
};
// The base with overrides: Recipe({}) is the annual statement.
StatementRecipe Recipe(std::initializer_list<LineOverride> overrides);

// What a month column subtracts from the cumulative amount to its bound.
struct Prior {
    enum class Kind {
        None,   // nothing: the cumulative amount itself (a year, a year to date, January, October alone)
        Bound,  // the cumulative amount to an earlier bound (a month after the quarter's first)
        Cells,  // cells of the line already on a screen: this report's (April) or another report's (July)
    };
    Kind kind = Kind::None;
    Period bound{};                    // Kind::Bound
    const CellTable* report = nullptr;  // Kind::Cells: nullptr reads the statement's own report
    std::vector<int> columns{};        // Kind::Cells: the columns, added in this order

    static Prior Bound(int limit) { return {Kind::Bound, DateBound{limit}, nullptr, {}}; }
    static Prior Cells(std::vector<int> cols, const CellTable* other = nullptr) {
        return {Kind::Cells, std::nullopt, other, std::move(cols)};
    }
};

struct MonthColumn {
    int column;       // the report column the amounts go to
    Period bound{};   // the sums' bound (none: the whole year)
    Prior prior{};
};

// The income statements' amount column: 2 in the no-tax edition (code, caption, amount), 3 in the tax
// edition (code, caption, hidden default class, amount). The code is column 0 in both. The
// month-by-month screens' first month column stands where the amount column does.
inline constexpr int kStatementCodeColumn = 0;
constexpr int StatementAmountColumn(Edition edition) { return edition == Edition::NoTax ? 2 : 3; }

// The failure of an amount cell read back that holds no number, naming the line and the text; the
// report and column come with it, so that a caller can tell which press writes that cell.
class CellNotANumber : public Failure {
public:
    CellNotANumber(const CellTable& report, int line, int column, const std::string& text);
    const CellTable* report;
    int line, column;
    std::string text;
};

// A report's amount cell read back as a signed 32-bit whole number (thousands separators and a
// leading minus accepted, a fraction rounded halves to even). Empty or no number fails with
// CellNotANumber.
std::int32_t ReadAmountCell(const CellTable& report, int line, int amountColumn);
// The same cell as a double (no rounding, no 32-bit limit).
double ReadAmountCellAsDouble(const CellTable& report, int line, int amountColumn);

// The value of a summed line from its account's two totals, by the line's sign.
std::int32_t SummedLineValue(LineSign sign, const AccountSums& sums);

// What one computation formed: each line's value per column and each summed line's account sums per
// bound, for the lines it reached. A caller hands on what it needs (line 43 to a balance sheet).
class StatementAmounts {
public:
    bool has(int line, std::size_t column = 0) const;
    // A line this computation did not reach is a ProgramError. A double-unlimited line's value may lie
    // beyond 32 bits.
    std::int64_t value(int line, std::size_t column = 0) const;
    // The sums of a summed line at a bound (by default the first column's).
    const AccountSums& sums(int line) const;
    const AccountSums& sums(int line, const Period& bound) const;
    bool hasSums(int line, const Period& bound) const;

    void setValue(int line, std::size_t column, std::int64_t value);
    void setSums(int line, const Period& bound, const AccountSums& sums);

private:
    std::array<std::vector<std::optional<std::int64_t>>, kStatementLineCount + 1> values_{};
    std::array<std::vector<std::pair<Period, AccountSums>>, kStatementLineCount + 1> sums_{};
};

// Computes lines firstLine to lastLine (within 1 to 43) of the recipe into the columns of the report,
// the codes read from codeColumn. `rates` are the tax edition's, nullptr in the no-tax edition. The sums
// read the journal's index (journal_index.h). A derived line's cell terms read whatever the cells hold
// (a later range reads what an earlier one wrote); its value and sum terms must lie within the range.
// Returns what it formed; on a failure the exception propagates with the cells written so far.
StatementAmounts ComputeStatement(const StatementRecipe& recipe, const JournalIndex& journal, const tax::TaxRates* rates,
                                  CellTable& report, std::span<const MonthColumn> columns, int firstLine = 1,
                                  int lastLine = kLastComputedLine, int codeColumn = kStatementCodeColumn);

// The report an income statement writes: codes in codeColumn, amounts in amountColumn.
struct StatementTarget {
    CellTable& report;
    int codeColumn = kStatementCodeColumn;
    int amountColumn;
};
inline StatementTarget StatementTargetOf(CellTable& report, Edition edition) {
    return {report, kStatementCodeColumn, StatementAmountColumn(edition)};
}

// A recipe (by default the base, the annual statement) into one amount column within a period (none:
// the whole year).
StatementAmounts ComputeIncomeStatement(const JournalIndex& journal, const StatementTarget& target,
                                        const Period& period, const tax::TaxRates* rates, int firstLine = 1,
                                        int lastLine = kLastComputedLine,
                                        const StatementRecipe& recipe = StatementRecipe());

}  // namespace qurel::books
