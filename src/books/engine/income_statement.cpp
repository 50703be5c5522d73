/*
 * Computes an income statement from journal sums and writes it into a report table. A recipe, the
 * base table with any overrides applied, says how each line is formed; ComputeStatement checks the
 * request and hands the lines in ascending order to a Computation. Summed lines gather account
 * totals through the journal index and keep them in a StatementAmounts; derived lines then combine
 * those totals, values formed earlier and cells read back from the report. The ascending order
 * matters, because derived lines use the results of lines before them.
 */
#include "books/engine/income_statement.h"

#include <algorithm>
#include <string>

#include "base/failure.h"

namespace qurel::books {

namespace {

StatementLine Summed(int line, LineSign sign) { return {line, LineKind::Summed, sign}; }
StatementLine Derived(int line, std::vector<Term> terms, CellWrites writes = CellWrites::Once) {
    StatementLine entry{line, LineKind::Derived};
    entry.terms = std::move(terms);
    entry.writes = writes;
    return entry;
}

// The order of the pushes is the line numbering: lookups take entry n - 1 for line n without
// comparing its `line` field, so an entry added or dropped in the middle shifts all that follow.
std::array<StatementLine, kStatementLineCount> BuildTable() {
    std::vector<StatementLine> lines;
    auto debitLine = [&](int line) { lines.push_back(Summed(line, LineSign::DebitLessCredit)); };
    auto creditLine = [&](int line) { lines.push_back(Summed(line, LineSign::CreditLessDebit)); };

    creditLine(1);                                                            // 売上（雑収入含む）
    debitLine(2);                                                             // 期首商品棚卸
    debitLine(3);                                                             // 仕入金額
    lines.push_back(Derived(4, {T(3), T(2)}));                                // 小計
    creditLine(5);                                                            // 期末商品棚卸
    lines.push_back(Derived(6, {V(4), Minus(C(5)), D(5)}));                   // 差引原価
    lines.push_back(Derived(7, {C(1), Minus(D(1)), Minus(V(4)), C(5), Minus(D(5))}));  // 差引金額
    for (int line = 8; line <= 31; ++line) debitLine(line);                   // the expenses
    std::vector<Term> expenses;
    for (int line = 8; line <= 31; ++line) expenses.push_back(T(line));
    lines.push_back(Derived(32, std::move(expenses), CellWrites::AfterEachTerm));  // 計
    lines.push_back(Derived(33, {T(7), Minus(T(32))}));                       // 差引金額
    for (int line = 34; line <= 36; ++line) creditLine(line);                 // 貸倒引当金戻入 and two more
    lines.push_back(Derived(37, {C(36), Minus(D(36)), C(35), Minus(D(35)), C(34), Minus(D(34))}));  // 計
    for (int line = 38; line <= 41; ++line) debitLine(line);                  // 専従者給与, 貸倒引当金繰入, ...
    lines.push_back(Derived(42, {D(41), Minus(C(41)), D(40), Minus(C(40)), D(39), Minus(C(39)), D(38),
                                 Minus(C(38))}));                             // 計
    lines.push_back(Derived(43, {T(37), T(33), Minus(T(42))}));               // 青色申告特別控除前所得金額
    lines.push_back({44, LineKind::Deduction});                               // 青色申告特別控除額
    lines.push_back({45, LineKind::Deduction});                               // 所得金額

    std::array<StatementLine, kStatementLineCount> table;
    // at() makes a table with too few entries fail here instead of reading past the end of the
    // vector.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = lines.at(i);
    return table;
}


// One computation: the recipe's lines of a range into the columns of a report.
class Computation {
public:
    // Keeps references and a span, not copies, so the recipe, index, report and columns must
    // outlive the object.
    Computation(const StatementRecipe& recipe, const JournalIndex& index, const tax::TaxRates* rates, CellTable& report,
                std::span<const MonthColumn> columns, int codeColumn)
        : recipe_(recipe), index_(index), rates_(rates), report_(report), columns_(columns), codeColumn_(codeColumn) {}

    void line(int n) {
        const auto& entry = recipe_.line(n);
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            // Any kind other than Summed goes to derived(). A Deduction entry has no terms and
            // would come out as 0, which is why the range check in ComputeStatement matters.
            if (entry.kind == LineKind::Summed)
                summed(entry, k);
            else
                derived(entry, k);
        }
    }

    // Public so that ComputeStatement can move it out once the last line is done.
    StatementAmounts amounts;

private:
    void write(int line, const MonthColumn& column, std::int64_t value) {
        report_.setText(line, column.column, AmountText(value));
    }

    // The line's prior cells of a Prior::Cells column, added in the prior's order.
    std::int32_t priorCells(int line, const MonthColumn& column) const {
        const CellTable& from = column.prior.report ? *column.prior.report : report_;
        std::int32_t sum = 0;
        // Each cell must already hold a number, since an empty one throws. For the statement's own
        // report that means an earlier column or an earlier computation has filled it.
        for (int col : column.prior.columns) sum = CheckedAdd(sum, ReadAmountCell(from, line, col));
        return sum;
    }

    // Takes the sums of a summed line to every bound the column needs that no earlier column took: one
    // pass per side over the line's rows, to all of them at once.
    void takeSums(const StatementLine& entry, const MonthColumn& column) {
        std::vector<Period> missing;
        auto need = [&](const Period& p) {
            // The second test keeps a column whose bound equals its prior bound from asking for
            // the same period twice.
            if (!amounts.hasSums(entry.line, p) && std::find(missing.begin(), missing.end(), p) == missing.end())
                missing.push_back(p);
        };
        // The column's own bound goes first, because StatementAmounts::sums(line) returns the
        // first entry stored and promises the first column's bound.
        need(column.bound);
        if (column.prior.kind == Prior::Kind::Bound) need(column.prior.bound);
        // A later column often needs only one new bound: after a column to 532, one to 631 with
        // prior 532 asks for 631 alone.
        if (missing.empty()) return;

        const std::string& code = report_.text(entry.line, codeColumn_);
        std::vector<AccountSums> sums(missing.size());
        std::vector<tax::SideSum> side(missing.size());
        auto pass = [&](EntrySide s, const std::optional<DateTest>& test) {
            // The date test is changed on a copy. The results are stored under the unchanged
            // bounds in `missing`, which are the keys that later lookups by column.bound and
            // prior.bound use; a whole-year period has no test to replace.
            std::vector<Period> periods = missing;
            if (test)
                for (auto& p : periods)
                    if (p) p->test = *test;
            IndexedSideSums(index_, code, s, periods, rates_, side);
            // Copied out at once, because the other side's pass reuses the same `side` vector.
            for (std::size_t i = 0; i < sums.size(); ++i)
                (s == EntrySide::Debit ? sums[i].debit : sums[i].credit) = side[i];
        };
        // Both orders fill the same sums. The order shows when a pass fails, as the first failure
        // ends the computation.
        if (entry.creditPassFirst) {
            pass(EntrySide::Credit, entry.creditDates);
            pass(EntrySide::Debit, entry.debitDates);
        } else {
            pass(EntrySide::Debit, entry.debitDates);
            pass(EntrySide::Credit, entry.creditDates);
        }
        // Stored only after both passes have succeeded, so an entry that hasSums() finds holds
        // both sides.
        for (std::size_t i = 0; i < missing.size(); ++i) amounts.setSums(entry.line, missing[i], sums[i]);
    }

    // A month value is the cumulative value less the prior one, taken apart by side. For a credit
    // line with credit 900 and debit 100 to the bound, and 500 and 50 to the prior bound: 800 -
    // 500 + 50 = 350.
    void summed(const StatementLine& entry, std::size_t k) {
        const auto& column = columns_[k];
        takeSums(entry, column);
        std::int32_t value = SummedLineValue(entry.sign, amounts.sums(entry.line, column.bound));
        if (column.prior.kind == Prior::Kind::Bound) {
            const auto& before = amounts.sums(entry.line, column.prior.bound);
            const bool credit = entry.sign == LineSign::CreditLessDebit;
            // The two prior totals are applied one after the other. Subtracting their difference
            // in one step would give the same amount but move the points where an overflow stops
            // the computation.
            value = CheckedSub(value, credit ? before.creditTotal() : before.debitTotal());
            value = CheckedAdd(value, credit ? before.debitTotal() : before.creditTotal());
        } else if (column.prior.kind == Prior::Kind::Cells) {
            value = CheckedSub(value, priorCells(entry.line, column));
        }
        // Values are filed under the column's position k in the span, not its report column
        // number; V terms look them up by the same k.
        amounts.setValue(entry.line, k, value);
        write(entry.line, column, value);
    }

    // Whether a term counts in this column.
    static bool Applies(const Term& term, const MonthColumn& column) {
        // A term that does not apply is skipped before its operand is fetched, so prior sums that
        // were never taken are not looked up. A new kind of term tied to one kind of prior needs
        // its own case, or it counts in every column.
        switch (term.of) {
            case Term::Of::PriorDebit:
            case Term::Of::PriorCredit: return column.prior.kind == Prior::Kind::Bound;
            case Term::Of::PriorCells: return column.prior.kind == Prior::Kind::Cells;
            default: return true;
        }
    }

    std::int32_t heldOperand(const Term& term, std::size_t k) const {
        const auto& column = columns_[k];
        switch (term.of) {
            case Term::Of::Cell: return ReadAmountCell(report_, term.line, column.column);
            // A double-unlimited line may hold a value beyond 32 bits. Read through a V term it
            // fails here, even when the reading line works in doubles.
            case Term::Of::Value: return CheckedInt32(amounts.value(term.line, k));
            case Term::Of::Debit: return amounts.sums(term.line, column.bound).debitTotal();
            case Term::Of::Credit: return amounts.sums(term.line, column.bound).creditTotal();
            case Term::Of::PriorDebit: return amounts.sums(term.line, column.prior.bound).debitTotal();
            case Term::Of::PriorCredit: return amounts.sums(term.line, column.prior.bound).creditTotal();
            case Term::Of::PriorCells: return priorCells(term.line, column);
        }
        // The switch handles every kind of term; a kind added without a case would count as 0.
        return 0;
    }

    // Starts from 0 and applies the terms in table order, so a line with no applicable term is
    // written as 0.
    void derived(const StatementLine& entry, std::size_t k) {
        const auto& column = columns_[k];
        const bool rewrite = entry.writes == CellWrites::AfterEachTerm;
        std::int64_t value = 0;
        if (entry.arithmetic == Arithmetic::Checked32) {
            std::int32_t result = 0;
            for (const auto& term : entry.terms) {
                if (!Applies(term, column)) continue;
                const std::int32_t operand = heldOperand(term, k);
                result = term.subtract ? CheckedSub(result, operand) : CheckedAdd(result, operand);
                // Written before the next operand is fetched, so a failure on a later term leaves
                // this running result in the cell.
                if (rewrite) write(entry.line, column, result);
            }
            value = result;
        } else {
            double result = 0;
            for (const auto& term : entry.terms) {
                if (!Applies(term, column)) continue;
                // Cells keep their fractions and large values here. Two cells of 0.5 add up to 1,
                // while the checked arithmetic rounds each to 0 first. The other operands are
                // 32-bit whole numbers, which a double holds exactly.
                const double operand = term.of == Term::Of::Cell
                                           ? ReadAmountCellAsDouble(report_, term.line, column.column)
                                           : static_cast<double>(heldOperand(term, k));
                result = term.subtract ? result - operand : result + operand;
                if (rewrite) write(entry.line, column, RoundedInt64(result));
            }
            // Rounding happens once, on the finished sum; only DoubleRounded then applies the
            // 32-bit limit.
            value = entry.arithmetic == Arithmetic::DoubleRounded ? RoundedInt32(result) : RoundedInt64(result);
        }
        amounts.setValue(entry.line, k, value);
        write(entry.line, column, value);
    }

    const StatementRecipe& recipe_;
    const JournalIndex& index_;
    // Null in the no-tax edition.
    const tax::TaxRates* rates_;
    CellTable& report_;
    std::span<const MonthColumn> columns_;
    int codeColumn_;
};

}  // namespace

const std::array<StatementLine, kStatementLineCount>& StatementTable() {
    // Built on the first call and kept until the program ends, so returned references stay valid.
    static const auto table = BuildTable();
    return table;
}

const StatementLine& StatementLineOf(int line) {
    if (line < 1 || line > kStatementLineCount) throw ProgramError("StatementLineOf: line " + std::to_string(line));
    return StatementTable()[static_cast<std::size_t>(line - 1)];
}

// ---- recipes ---------------------------------------------------------------------------------

StatementRecipe::StatementRecipe() : lines_(StatementTable()) {}

const StatementLine& StatementRecipe::line(int n) const {
    if (n < 1 || n > kStatementLineCount) throw ProgramError("StatementRecipe: line " + std::to_string(n));
    return lines_[static_cast<std::size_t>(n - 1)];
}

StatementRecipe StatementRecipe::with(std::initializer_list<LineOverride> overrides) const {
    return with(std::span<const LineOverride>(overrides.begin(), overrides.size()));
}

// Works on a copy, so the recipe it is called on stays unchanged and a rejected override leaves
// nothing half applied. When two overrides name the same line, the later one wins field by field.
StatementRecipe StatementRecipe::with(std::span<const LineOverride> overrides) const {
    StatementRecipe recipe = *this;
    for (const auto& o : overrides) {
        if (o.line < 1 || o.line > kLastComputedLine)
            throw ProgramError("StatementRecipe: no override of line " + std::to_string(o.line));
        auto& entry = recipe.lines_[static_cast<std::size_t>(o.line - 1)];
        const bool derived = entry.kind == LineKind::Derived;
        // An override that could have no effect on the line's kind is refused instead of being
        // ignored; the next check does the same for passes.
        if ((o.terms || o.arithmetic || o.writes) && !derived)
            throw ProgramError("StatementRecipe: line " + std::to_string(o.line) + " has no terms");
        if ((o.debitDates || o.creditDates || o.creditPassFirst) && derived)
            throw ProgramError("StatementRecipe: line " + std::to_string(o.line) + " has no passes");
        if (o.terms) entry.terms = *o.terms;
        if (o.arithmetic) entry.arithmetic = *o.arithmetic;
        if (o.writes) entry.writes = *o.writes;
        // An unset date test means "keep", so an override can replace a test but cannot remove
        // one.
        if (o.debitDates) entry.debitDates = o.debitDates;
        if (o.creditDates) entry.creditDates = o.creditDates;
        if (o.creditPassFirst) entry.creditPassFirst = *o.creditPassFirst;
    }
    return recipe;
}

StatementRecipe Recipe(std::initializer_list<LineOverride> overrides) { return StatementRecipe().with(overrides); }

// ---- cells and values ------------------------------------------------------------------------

CellNotANumber::CellNotANumber(const CellTable& report_, int line_, int column_, const std::string& text_)
    : Failure("損益計算書の " + std::to_string(line_) + " 行目の金額が数字ではありません: \"" + text_ + "\""),
      report(&report_),
      line(line_),
      column(column_),
      text(text_) {}

std::int32_t ReadAmountCell(const CellTable& report, int line, int amountColumn) {
    const auto& text = report.text(line, amountColumn);
    if (const auto amount = ReadInt32(text)) return *amount;
    // The exception holds a pointer to the report, so the report must still exist where the
    // exception is handled.
    throw CellNotANumber(report, line, amountColumn, text);
}

double ReadAmountCellAsDouble(const CellTable& report, int line, int amountColumn) {
    const auto& text = report.text(line, amountColumn);
    if (const auto amount = ReadDouble(text)) return *amount;
    throw CellNotANumber(report, line, amountColumn, text);
}

// With credit 1,000 and debit 300, a credit line gives 700 and a debit line -700.
std::int32_t SummedLineValue(LineSign sign, const AccountSums& sums) {
    if (sign == LineSign::CreditLessDebit) return CheckedSub(sums.creditTotal(), sums.debitTotal());
    return CheckedSub(sums.debitTotal(), sums.creditTotal());
}

// A line's vector grows only as far as the columns set, so both a short vector and an empty slot
// mean "not computed". Lines index the arrays directly, which is why these have one slot more than
// there are lines.
bool StatementAmounts::has(int line, std::size_t column) const {
    const auto& v = values_.at(static_cast<std::size_t>(line));
    return column < v.size() && v[column].has_value();
}

std::int64_t StatementAmounts::value(int line, std::size_t column) const {
    if (!has(line, column))
        throw ProgramError("StatementAmounts: line " + std::to_string(line) + " not computed");
    return *values_[static_cast<std::size_t>(line)][column];
}

void StatementAmounts::setValue(int line, std::size_t column, std::int64_t value) {
    auto& v = values_.at(static_cast<std::size_t>(line));
    // Columns skipped by the resize stay empty, so has() still reports them as not computed.
    if (v.size() <= column) v.resize(column + 1);
    v[column] = value;
}

bool StatementAmounts::hasSums(int line, const Period& bound) const {
    for (const auto& [p, s] : sums_.at(static_cast<std::size_t>(line)))
        if (p == bound) return true;
    return false;
}

const AccountSums& StatementAmounts::sums(int line) const {
    const auto& held = sums_.at(static_cast<std::size_t>(line));
    if (held.empty()) throw ProgramError("StatementAmounts: no sums of line " + std::to_string(line));
    return held.front().second;
}

const AccountSums& StatementAmounts::sums(int line, const Period& bound) const {
    for (const auto& [p, s] : sums_.at(static_cast<std::size_t>(line)))
        if (p == bound) return s;
    throw ProgramError("StatementAmounts: no sums of line " + std::to_string(line));
}

// Does not look for an existing entry: a second one for the same bound would never be found, so
// takeSums asks hasSums() first. Adding an entry can move the line's others, so references from
// sums() for that line should not be kept across this call.
void StatementAmounts::setSums(int line, const Period& bound, const AccountSums& sums) {
    sums_.at(static_cast<std::size_t>(line)).emplace_back(bound, sums);
}

// ---- computations ----------------------------------------------------------------------------

StatementAmounts ComputeStatement(const StatementRecipe& recipe, const JournalIndex& index, const tax::TaxRates* rates,
                                  CellTable& report, std::span<const MonthColumn> columns, int firstLine, int lastLine,
                                  int codeColumn) {
    const JournalView& journal = index.journal();
    // This check and the next run before any cell is written, so a refused call leaves the report
    // as it was.
    if (firstLine < 1 || lastLine > kLastComputedLine || firstLine > lastLine)
        throw ProgramError("ComputeStatement: lines " + std::to_string(firstLine) + " to " +
                           std::to_string(lastLine));
    if (journal.edition == Edition::Tax && !rates)
        throw ProgramError("ComputeStatement: the tax edition needs its rates");
    // Rates passed along with a no-tax journal are dropped here, so the edition alone decides
    // whether they apply.
    Computation computation(recipe, index, journal.edition == Edition::Tax ? rates : nullptr, report, columns,
                            codeColumn);
    for (int line = firstLine; line <= lastLine; ++line) computation.line(line);
    return std::move(computation.amounts);
}

StatementAmounts ComputeIncomeStatement(const JournalIndex& journal, const StatementTarget& target,
                                        const Period& period, const tax::TaxRates* rates, int firstLine,
                                        int lastLine, const StatementRecipe& recipe) {
    // One column with no prior gives the cumulative amount. Its values sit at position 0, the
    // default column of value() and has().
    const MonthColumn column{target.amountColumn, period, {}};
    return ComputeStatement(recipe, journal, rates, target.report, std::span(&column, 1), firstLine, lastLine,
                            target.codeColumn);
}

}  // namespace qurel::books
