/*
 * Computes the statement by walking one fixed table of line definitions in ascending order. A
 * summed line gets its two side totals from the journal, and a derived line combines earlier
 * results through a TermSource. Each result goes both into StatementAmounts and into the grid,
 * because later lines draw on one or the other, so a line must be finished before the next begins.
 * The last two functions use neither table nor grid and work out one account's amount straight
 * from the journal.
 */
#include "statements/engine/income_statement.h"

#include <string>

#include "ui/error.h"

namespace qurel::statements {

namespace {

// These one-letter helpers let a table row read like its formula. Each makes an added term, and
// Minus turns its own copy into a subtracted one.
Term T(int line) { return {Term::Of::Cell, line, false}; }
Term V(int line) { return {Term::Of::Value, line, false}; }
Term C(int line) { return {Term::Of::Credit, line, false}; }
Term D(int line) { return {Term::Of::Debit, line, false}; }
Term Minus(Term term) {
    term.subtract = true;
    return term;
}

StatementLine Summed(int line, LineSign sign) { return {line, LineKind::Summed, sign}; }
// The sign given here only fills the field: the computation reads a sign on summed lines alone.
StatementLine Derived(int line, std::vector<Term> terms, bool rewriteEachStep = false) {
    return {line, LineKind::Derived, LineSign::DebitLessCredit, std::move(terms), rewriteEachStep};
}

// Lines must be pushed in ascending order without a gap, since StatementLineOf finds a line by its
// position and nothing compares that position with the line number stored in the entry.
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
    lines.push_back(Derived(32, std::move(expenses), true));                  // 計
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
    // The checked access throws if fewer than 45 lines were pushed; surplus lines would be dropped
    // silently.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = lines.at(i);
    return table;
}

// The operands of a computation: its own cells and what it formed so far.
class ComputationSource : public TermSource {
public:
    ComputationSource(const StatementTarget& target, const StatementAmounts& amounts)
        : target_(target), amounts_(amounts) {}
    std::int32_t cell(int line) override { return ReadAmountCell(target_.grid, line, target_.amountColumn); }
    std::int32_t value(int line) override { return amounts_.value(line); }
    std::int32_t debit(int line) override { return amounts_.sums(line).debitTotal(); }
    std::int32_t credit(int line) override { return amounts_.sums(line).creditTotal(); }

private:
    const StatementTarget& target_;
    // Held by reference because the source is built while the amounts are still empty and must see
    // each line as it is added.
    const StatementAmounts& amounts_;
};

}  // namespace

const std::array<StatementLine, kStatementLineCount>& StatementTable() {
    static const auto table = BuildTable();
    return table;
}

const StatementLine& StatementLineOf(int line) {
    if (line < 1 || line > kStatementLineCount) throw ui::ProgramError("StatementLineOf: line " + std::to_string(line));
    return StatementTable()[static_cast<std::size_t>(line - 1)];
}

std::int32_t ReadAmountCell(const ui::Grid& grid, int line, int amountColumn) {
    const auto& text = grid.text(line, amountColumn);
    try {
        return ToInt32(text);
    } catch (const ui::Failure&) {
        throw ui::Failure("損益計算書の " + std::to_string(line) + " 行目の金額が数字ではありません: \"" + text + "\"");
    }
}

std::int32_t SummedLineValue(LineSign sign, const AccountSums& sums) {
    if (sign == LineSign::CreditLessDebit) return CheckedSub(sums.creditTotal(), sums.debitTotal());
    return CheckedSub(sums.debitTotal(), sums.creditTotal());
}

// Intermediate results must fit as well as the final one: 2,000,000,000 + 500,000,000 -
// 1,000,000,000 fails at the first addition although 1,500,000,000 would fit. Reordering terms can
// thus change which inputs fail. An empty list gives 0 and never calls afterEach.
std::int32_t EvaluateTerms(const std::vector<Term>& terms, TermSource& source,
                           const std::function<void(std::int32_t)>& afterEach) {
    std::int32_t result = 0;
    for (const auto& term : terms) {
        std::int32_t operand = 0;
        switch (term.of) {
            case Term::Of::Cell: operand = source.cell(term.line); break;
            case Term::Of::Value: operand = source.value(term.line); break;
            case Term::Of::Debit: operand = source.debit(term.line); break;
            case Term::Of::Credit: operand = source.credit(term.line); break;
        }
        result = term.subtract ? CheckedSub(result, operand) : CheckedAdd(result, operand);
        if (afterEach) afterEach(result);
    }
    return result;
}

std::int32_t StatementAmounts::value(int line) const {
    // Slot 0 is spare so that line numbers index directly. A number outside the array throws from
    // at(), which also makes the unchecked access below it valid.
    if (!values_.at(line)) throw ui::ProgramError("StatementAmounts: line " + std::to_string(line) + " not computed");
    return *values_[line];
}

const AccountSums& StatementAmounts::sums(int line) const {
    if (!sums_.at(line)) throw ui::ProgramError("StatementAmounts: no sums of line " + std::to_string(line));
    return *sums_[line];
}

StatementAmounts ComputeIncomeStatement(const JournalView& journal, const StatementTarget& target,
                                        const Period& period, const tax::TaxRates* rates, int firstLine,
                                        int lastLine, const StatementRecipe& recipe) {
    // A deduction line has no terms, so the derived branch would overwrite its cell with 0; the
    // upper limit prevents that.
    if (firstLine < 1 || lastLine > kLastComputedLine || firstLine > lastLine)
        throw ui::ProgramError("ComputeIncomeStatement: lines " + std::to_string(firstLine) + " to " +
                               std::to_string(lastLine));
    StatementAmounts amounts;
    ComputationSource source(target, amounts);
    auto write = [&](int line, std::int32_t value) { target.grid.setText(line, target.amountColumn, AmountText(value)); };
    // A pass's period: the statement's, with the date test of the recipe's rule for that pass.
    auto passPeriod = [&](int line, EntrySide side) -> Period {
        // Without a period there is no limit to test against, so the recipe's date rules have no
        // effect on a whole-year statement.
        if (!period) return period;
        for (const auto& rule : recipe.dateRules)
            if (rule.line == line && rule.side == side) return DateBound{period->limit, rule.test};
        return period;
    };

    for (int line = firstLine; line <= lastLine; ++line) {
        const auto& entry = StatementLineOf(line);
        std::int32_t value = 0;
        if (entry.kind == LineKind::Summed) {
            const auto& code = target.grid.text(line, target.codeColumn);
            AccountSums sums;
            // The sides are summed in separate passes because a recipe may give each its own date
            // test.
            sums.debit = JournalSideSum(journal, code, EntrySide::Debit, passPeriod(line, EntrySide::Debit), rates);
            sums.credit = JournalSideSum(journal, code, EntrySide::Credit, passPeriod(line, EntrySide::Credit), rates);
            amounts.setSums(line, sums);
            value = SummedLineValue(entry.sign, sums);
        } else {
            std::function<void(std::int32_t)> afterEach;
            // If a later term fails, the cell keeps the partial total reached so far.
            if (entry.rewriteEachStep) afterEach = [&](std::int32_t running) { write(line, running); };
            value = EvaluateTerms(entry.terms, source, afterEach);
        }
        amounts.setValue(line, value);
        write(line, value);
    }
    return amounts;
}

std::int32_t CumulativeAmount(const JournalView& journal, std::string_view code, LineSign sign, const Period& period,
                              const tax::TaxRates* rates) {
    return SummedLineValue(sign, SumAccount(journal, code, period, rates));
}

// For March with credits 900 and debits 100 to its end, and 600 and 50 to the end of February, a
// credit line gives 900 - 100 = 800, then 800 - 600 = 200, then 200 + 50 = 250.
std::int32_t SingleMonthAmount(const JournalView& journal, std::string_view code, LineSign sign, int month,
                               BoundRule rule, const tax::TaxRates* rates) {
    const auto leading = [sign](const AccountSums& s) {
        return sign == LineSign::CreditLessDebit ? s.creditTotal() : s.debitTotal();
    };
    const auto other = [sign](const AccountSums& s) {
        return sign == LineSign::CreditLessDebit ? s.debitTotal() : s.creditTotal();
    };
    const auto now = SumAccount(journal, code, DateBound{MonthEndBound(month, rule)}, rates);
    std::int32_t value = CheckedSub(leading(now), other(now));
    // January has no earlier month to take off, so no bound is requested for month 0.
    if (month == 1) return value;
    const auto before = SumAccount(journal, code, DateBound{MonthEndBound(month - 1, rule)}, rates);
    value = CheckedSub(value, leading(before));
    return CheckedAdd(value, other(before));
}

}  // namespace qurel::statements
