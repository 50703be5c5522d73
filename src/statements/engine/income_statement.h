#pragma once
// The 45-line blue-return income statement: the statement table and its computation, shared by every
// income statement of both editions (annual, monthly year-to-date, month by month).
//
// The table says for each line what it is:
// - a summed line (35 of them) takes its account from the text of its code cell in the report grid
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
//   where Tn is line n's amount cell read back as a whole number, Vn the value formed for line n in
//   the same computation, and Cn, Dn the credit and debit totals of summed line n.
// - lines 44 and 45 are the blue-return special deduction and the income (deduction.h).
//
// A computation writes each line's amount cell as AmountText as soon as its value is known, strictly
// in line order. It has no guard: a failure (see journal_sums.h, and the overflow failure) propagates
// to the caller's event, and the lines already written keep their new text, the others their old.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "accounts/edition.h"
#include "common/numbers.h"
#include "statements/engine/journal_sums.h"
#include "ui/grid.h"

namespace qurel::statements {

inline constexpr int kStatementLineCount = 45;
inline constexpr int kLastComputedLine = 43;  // lines 44 and 45 belong to the deduction
inline constexpr int kIncomeBeforeDeductionLine = 43;

enum class LineKind { Summed, Derived, Deduction };
enum class LineSign {
    CreditLessDebit,  // income lines: 1, 5, 34, 35, 36
    DebitLessCredit,  // every other summed line
};

struct Term {
    enum class Of {
        Cell,    // Tn: line n's amount cell as it stands, read back as a whole number
        Value,   // Vn: the value formed for line n in the same computation
        Debit,   // Dn: the debit total of summed line n in the same computation
        Credit,  // Cn: its credit total
    };
    Of of;
    int line;
    bool subtract = false;
};

struct StatementLine {
    int line;
    LineKind kind;
    LineSign sign = LineSign::DebitLessCredit;  // summed lines
    std::vector<Term> terms{};                  // derived lines, in order of evaluation
    bool rewriteEachStep = false;               // line 32: the cell shows the running total after each term
};

// Index n - 1 holds line n.
const std::array<StatementLine, kStatementLineCount>& StatementTable();
const StatementLine& StatementLineOf(int line);

// The income statements' amount column: 2 in the no-tax edition (code, caption, amount), 3 in the tax
// edition (code, caption, hidden default class, amount). The code is column 0 in both.
inline constexpr int kStatementCodeColumn = 0;
constexpr int StatementAmountColumn(Edition edition) { return edition == Edition::NoTax ? 2 : 3; }

// A report grid's amount cell read back as a signed 32-bit whole number (thousands separators and a
// leading minus accepted, a fraction rounded halves to even). Empty or no number fails, naming the
// line and the text.
std::int32_t ReadAmountCell(const ui::Grid& grid, int line, int amountColumn);

// The value of a summed line from its account's two totals, by the line's sign.
std::int32_t SummedLineValue(LineSign sign, const AccountSums& sums);

// Where the operands of a derived line come from. The statement computation supplies its own; a
// report that composes its lines differently (a month column of the month-by-month statement)
// supplies one that reads its own cells and sums.
class TermSource {
public:
    virtual ~TermSource() = default;
    virtual std::int32_t cell(int line) = 0;
    virtual std::int32_t value(int line) = 0;
    virtual std::int32_t debit(int line) = 0;
    virtual std::int32_t credit(int line) = 0;
};
// Evaluates the terms from left to right, starting from 0; `afterEach` sees the running result after
// every term (line 32 writes it).
std::int32_t EvaluateTerms(const std::vector<Term>& terms, TermSource& source,
                           const std::function<void(std::int32_t)>& afterEach = {});

// What one computation formed: each line's value and each summed line's account sums, for the lines
// it reached. A caller hands on what it needs (line 43 to a balance sheet, the sums of a quarter).
class StatementAmounts {
public:
    bool has(int line) const { return values_[line].has_value(); }
    std::int32_t value(int line) const;  // a line this computation did not reach is a ProgramError
    const AccountSums& sums(int line) const;

    void setValue(int line, std::int32_t value) { values_[line] = value; }
    void setSums(int line, const AccountSums& sums) { sums_[line] = sums; }

private:
    std::array<std::optional<std::int32_t>, kStatementLineCount + 1> values_{};
    std::array<std::optional<AccountSums>, kStatementLineCount + 1> sums_{};
};

// The report grid an income statement writes: codes in codeColumn, amounts in amountColumn.
struct StatementTarget {
    ui::Grid& grid;
    int codeColumn = kStatementCodeColumn;
    int amountColumn;
};
inline StatementTarget StatementTargetOf(ui::Grid& grid, Edition edition) {
    return {grid, kStatementCodeColumn, StatementAmountColumn(edition)};
}

// What one family of income statements changes of the common table beyond its period: the passes
// that read the date by another test than the period's (the no-tax monthly statement's debit pass of
// line 2 reads it as a double, at most B - 1).
struct PassDateRule {
    int line;
    EntrySide side;
    DateTest test;
};
struct StatementRecipe {
    std::vector<PassDateRule> dateRules{};
};

// Computes lines firstLine to lastLine (within 1 to 43) in order and writes each one's amount cell.
// The period bounds every journal sum (none: the whole year, the annual statement); `rates` are the
// tax edition's, nullptr in the no-tax edition. A derived line's cell terms read whatever the cells
// hold (a later range reads what an earlier one wrote); its value and sum terms must lie within the
// range. Returns what it formed; on a failure the exception propagates with the cells written so far.
StatementAmounts ComputeIncomeStatement(const JournalView& journal, const StatementTarget& target,
                                        const Period& period, const tax::TaxRates* rates, int firstLine = 1,
                                        int lastLine = kLastComputedLine, const StatementRecipe& recipe = {});

// CumulativeAmount: a summed line's value over the journal up to a bound (its side totals by its sign).
std::int32_t CumulativeAmount(const JournalView& journal, std::string_view code, LineSign sign, const Period& period,
                              const tax::TaxRates* rates);
// SingleMonthAmount: the line's amount for month m alone, the cumulative amount to MonthEndBound(m)
// less that to MonthEndBound(m - 1), evaluated as ((P(b) - Q(b)) - P(b0)) + Q(b0) with P the line's
// leading side (credit for a credit-less-debit line) and Q the other; for January P(b) - Q(b).
std::int32_t SingleMonthAmount(const JournalView& journal, std::string_view code, LineSign sign, int month,
                               BoundRule rule, const tax::TaxRates* rates);

}  // namespace qurel::statements
