#include "statements/by_month/quarters.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "common/numbers.h"
#include "statements/engine/income_statement.h"
#include "ui/error.h"

namespace qurel::statements {

// ---- the tables ------------------------------------------------------------------------------------

const std::vector<Quarter>& QuarterTable() {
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

const Quarter& QuarterOf(Edition edition, int number) {
    for (const auto& quarter : QuarterTable())
        if (quarter.edition == edition && quarter.number == number) return quarter;
    throw ui::ProgramError("QuarterOf: no quarter " + std::to_string(number));
}

const std::vector<QuarterButton>& QuarterButtonTable() {
    static const std::vector<QuarterButton> table = {
        {Edition::NoTax, 1, "Command1", 1, 24},   // Form8_Command1_Click
        {Edition::NoTax, 1, "Command6", 25, 43},  // Form8_Command6_Click
        {Edition::NoTax, 2, "Command4", 1, 24},   // Form8_Command4_Click
        {Edition::NoTax, 2, "Command7", 25, 43},  // Form8_Command7_Click
        {Edition::NoTax, 3, "Command1", 1, 24},   // Form17_Command1_Click
        {Edition::NoTax, 3, "Command3", 25, 43},  // Form17_Command3_Click
        {Edition::NoTax, 4, "Command5", 1, 24},   // Form17_Command5_Click
        {Edition::NoTax, 4, "Command9", 25, 43},  // Form17_Command9_Click
        {Edition::Tax, 1, "Command1", 1, 22},     // Form34_Command1_Click
        {Edition::Tax, 1, "Command2", 23, 43},    // Form34_Command2_Click
        {Edition::Tax, 2, "Command3", 1, 20},     // Form34_Command3_Click
        {Edition::Tax, 2, "Command4", 21, 43},    // Form34_Command4_Click
        {Edition::Tax, 3, "Command1", 1, 20},     // Form35_Command1_Click
        {Edition::Tax, 3, "Command2", 21, 43},    // Form35_Command2_Click
        {Edition::Tax, 4, "Command3", 1, 18},     // Form35_Command3_Click
        {Edition::Tax, 4, "Command4", 19, 37},    // Form35_Command4_Click
        {Edition::Tax, 4, "Command7", 38, 43},    // Form35_Command7_Click
    };
    return table;
}

const std::string& QuarterScreen(const Quarter& quarter) {
    const auto& e = ReportEditionOf(quarter.edition);
    return quarter.half == Half::First ? e.firstHalf : e.secondHalf;
}

int MonthColumn(Edition edition, int month) {
    return ReportEditionOf(edition).firstMonthColumn + (month - 1) % kMonthsPerHalf;
}

namespace {

MonthTerm Cell(int line) { return {MonthTerm::Of::Cell, line}; }
MonthTerm Value(int line) { return {MonthTerm::Of::Value, line}; }
MonthTerm Month(int line) { return {MonthTerm::Of::Month, line}; }
MonthTerm Less(MonthTerm term) {
    term.subtract = true;
    return term;
}
std::vector<MonthTerm> Cells(int first, int last) {
    std::vector<MonthTerm> terms;
    for (int line = first; line <= last; ++line) terms.push_back(Cell(line));
    return terms;
}

std::vector<DerivedMonthLine> BuildDerivedLines(Arithmetic grossProfit) {
    // Line 7 from what the press formed (line 1's month less line 6), or from the two cells.
    DerivedMonthLine line7 = grossProfit == Arithmetic::Checked32
                                 ? DerivedMonthLine{7, Arithmetic::Checked32, {Month(1), Less(Value(6))}}
                                 : DerivedMonthLine{7, grossProfit, {Cell(1), Less(Cell(6))}};
    return {
        {4, Arithmetic::Checked32, {Cell(3), Cell(2)}},                     // 小計
        {6, Arithmetic::Checked32, {Value(4), Less(Month(5))}},             // 差引原価
        line7,                                                               // 差引金額
        {32, Arithmetic::Checked32, Cells(8, 31)},                           // 計
        {33, Arithmetic::DoubleRounded, {Cell(7), Less(Cell(32))}},          // 差引金額
        {37, Arithmetic::Checked32, Cells(34, 36)},                          // 計
        {42, Arithmetic::Checked32, Cells(38, 41)},                          // 計
        {43, Arithmetic::Checked32, {Cell(37), Cell(33), Less(Cell(42))}},  // 青色申告特別控除前所得金額
    };
}

}  // namespace

const std::vector<DerivedMonthLine>& DerivedMonthLines(const Quarter& quarter) {
    static const auto checked = BuildDerivedLines(Arithmetic::Checked32);
    static const auto unlimited = BuildDerivedLines(Arithmetic::DoubleUnlimited);
    if (quarter.grossProfit == Arithmetic::Checked32) return checked;
    if (quarter.grossProfit == Arithmetic::DoubleUnlimited) return unlimited;
    throw ui::ProgramError("DerivedMonthLines: no such gross-profit arithmetic");
}

// ---- the computation -------------------------------------------------------------------------------

namespace {

// The journal rows that name one code, per side, in journal order.
struct CodeRows {
    std::vector<int> debit, credit;
    const std::vector<int>& of(EntrySide side) const { return side == EntrySide::Debit ? debit : credit; }
};

// The hash of a code text. A hasher of its own also keeps the standard library from searching a small
// index one key at a time, which would compare every journal code cell with every code of the press.
struct CodeHash {
    std::size_t operator()(const std::string& code) const { return std::hash<std::string>{}(code); }
};

// The journal as one press reads it: the rows of every code it asks for, gathered in one pass, and
// each row's date and amount converted at most once, when a sum first needs them (so a bad cell
// fails exactly where a pass over the journal would meet it).
class PressJournal {
public:
    PressJournal(const JournalView& journal, const std::vector<std::string>& codes)
        : journal_(journal), dates_(journal.grid.rows()), amounts_(journal.grid.rows()) {
        for (const auto& code : codes)
            if (!code.empty() && index_.try_emplace(code, rows_.size()).second) rows_.emplace_back();
        if (index_.empty()) return;
        const auto& g = journal.grid;
        const int debitCol = journal.codeColumn(EntrySide::Debit);
        const int creditCol = journal.codeColumn(EntrySide::Credit);
        const int last = journal.lastRow();
        for (int row = 1; row <= last; ++row) {
            if (auto it = index_.find(g.text(row, debitCol)); it != index_.end()) rows_[it->second].debit.push_back(row);
            if (auto it = index_.find(g.text(row, creditCol)); it != index_.end())
                rows_[it->second].credit.push_back(row);
        }
    }

    // No rows for an empty code: it names no account.
    const CodeRows& of(const std::string& code) const {
        static const CodeRows none;
        const auto it = index_.find(code);
        return it == index_.end() ? none : rows_[it->second];
    }

    std::int16_t date(int row) {
        auto& date = dates_[row];
        if (!date) date = JournalDate(journal_.grid.text(row, journal_.layout.date), row);
        return *date;
    }
    double amount(int row) {
        auto& amount = amounts_[row];
        if (!amount) amount = JournalAmount(journal_.grid.text(row, journal_.layout.amount), row);
        return *amount;
    }

    // One side of one account at one or more bounds in a single pass over its rows: a row's amount
    // counts for every bound above its date, in the order of the bounds.
    std::vector<tax::SideSum> sums(const std::string& code, EntrySide side, const std::vector<int>& bounds,
                                   const tax::TaxRates* rates) {
        std::vector<tax::SideSum> sums(bounds.size());
        const auto account = rates ? tax::ClassifyAccountText(code) : tax::AccountClass::Other;
        const bool split = rates && account != tax::AccountClass::Other;
        for (int row : of(code).of(side)) {
            const int when = date(row);
            for (std::size_t b = 0; b < bounds.size(); ++b) {
                if (when >= bounds[b]) continue;
                if (split)
                    sums[b].add(amount(row), tax::NettingRate(account, journal_.grid.text(row, journal_.classColumn(side))),
                                *rates);
                else
                    sums[b].addGross(amount(row));
            }
        }
        return sums;
    }

private:
    const JournalView& journal_;
    std::unordered_map<std::string, std::size_t, CodeHash> index_;
    std::vector<CodeRows> rows_;
    std::vector<std::optional<std::int16_t>> dates_;
    std::vector<std::optional<double>> amounts_;
};

// What a press formed: each line's 32-bit value of the month being computed, and each journal line's
// month terms (line 6 takes line 5's one by one).
struct MonthWork {
    std::array<std::optional<std::int32_t>, kStatementLineCount + 1> values{};
    std::array<std::vector<std::pair<std::int32_t, bool>>, kStatementLineCount + 1> terms{};
};

double CellAsDouble(const ui::Grid& grid, int line, int col) {
    const auto& text = grid.text(line, col);
    try {
        return ToDouble(text);
    } catch (const ui::Failure&) {
        throw ui::Failure("損益計算書の " + std::to_string(line) + " 行目の金額が数字ではありません: \"" + text + "\"");
    }
}

// A double of whole yen, rounded halves to even; a value beyond any sum of yen counts as the overflow.
std::int64_t WholeYen(double value) {
    const double rounded = RoundHalfEven(value);
    if (!(std::fabs(rounded) < 9.0e18)) return CheckedInt32(INT64_MAX);
    return static_cast<std::int64_t>(rounded);
}

std::int32_t Evaluate(const std::vector<std::pair<std::int32_t, bool>>& terms) {
    std::int32_t result = 0;
    for (const auto& [operand, subtract] : terms) result = subtract ? CheckedSub(result, operand) : CheckedAdd(result, operand);
    return result;
}

class QuarterPress {
public:
    QuarterPress(PressJournal& journal, const Quarter& quarter, const QuarterGrids& grids, const tax::TaxRates* rates)
        : journal_(journal), quarter_(quarter), grids_(grids), rates_(rates) {}

    // The three month cells of a journal line (FourthQuarterLineAmounts in the fourth quarter): for
    // each month the sums to its bound, then its value, then its cell.
    void journalLine(int line, LineSign sign) {
        const auto& code = grids_.screen.text(line, kStatementCodeColumn);
        const bool creditLine = sign == LineSign::CreditLessDebit;
        auto lead = [creditLine](const AccountSums& s) { return creditLine ? s.creditTotal() : s.debitTotal(); };
        auto other = [creditLine](const AccountSums& s) { return creditLine ? s.debitTotal() : s.creditTotal(); };
        AccountSums previous;
        for (int k = 0; k < kMonthsPerQuarter; ++k) {
            const int month = quarter_.months[static_cast<std::size_t>(k)];
            std::vector<int> bounds = {MonthEndBound(month)};
            const bool opening = k == 0 && quarter_.firstMonth == FirstMonthRule::OpeningCumulative;
            if (opening) bounds.push_back(quarter_.openingBound);
            const auto debits = journal_.sums(code, EntrySide::Debit, bounds, rates_);
            const auto credits = journal_.sums(code, EntrySide::Credit, bounds, rates_);
            const AccountSums now{debits[0], credits[0]};
            if (opening) previous = AccountSums{debits[1], credits[1]};
            std::vector<std::pair<std::int32_t, bool>> terms = {{lead(now), false}, {other(now), true}};
            if (k > 0 || opening) {
                terms.push_back({lead(previous), true});
                terms.push_back({other(previous), false});
            } else if (quarter_.firstMonth != FirstMonthRule::Nothing) {
                terms.push_back({earlierCells(line), true});
            }
            const std::int32_t value = Evaluate(terms);
            work_[k].values[line] = value;
            work_[k].terms[line] = std::move(terms);
            write(line, month, value);
            previous = now;
        }
    }

    void derivedLine(const DerivedMonthLine& derived) {
        for (int k = 0; k < kMonthsPerQuarter; ++k) {
            const int month = quarter_.months[static_cast<std::size_t>(k)];
            const int col = MonthColumn(quarter_.edition, month);
            if (derived.arithmetic == Arithmetic::Checked32) {
                std::int32_t result = 0;
                auto apply = [&result](std::int32_t operand, bool subtract) {
                    result = subtract ? CheckedSub(result, operand) : CheckedAdd(result, operand);
                };
                for (const auto& term : derived.terms) {
                    switch (term.of) {
                        case MonthTerm::Of::Cell: apply(ReadAmountCell(grids_.screen, term.line, col), term.subtract); break;
                        case MonthTerm::Of::Value: apply(held(k, term.line), term.subtract); break;
                        case MonthTerm::Of::Month:
                            for (const auto& [operand, subtract] : heldTerms(k, term.line))
                                apply(operand, subtract != term.subtract);
                            break;
                    }
                }
                work_[k].values[derived.line] = result;
                write(derived.line, month, result);
            } else {
                double result = 0;
                for (const auto& term : derived.terms) {
                    if (term.of != MonthTerm::Of::Cell)
                        throw ui::ProgramError("a double-precision month line reads cells only");
                    const double operand = CellAsDouble(grids_.screen, term.line, col);
                    result = term.subtract ? result - operand : result + operand;
                }
                if (derived.arithmetic == Arithmetic::DoubleRounded) {
                    const std::int32_t rounded = CheckedInt32(WholeYen(result));
                    work_[k].values[derived.line] = rounded;
                    write(derived.line, month, rounded);
                } else {
                    grids_.screen.setText(derived.line, col, AmountText(WholeYen(result)));
                }
            }
        }
    }

private:
    // The sum of the line's month cells before the quarter, as they stand: January to March of the
    // same screen for April, the FirstHalfMonthCells of the first-half screen for July.
    std::int32_t earlierCells(int line) const {
        const bool ownScreen = quarter_.firstMonth == FirstMonthRule::OwnEarlierCells;
        const ui::Grid* grid = ownScreen ? &grids_.screen : grids_.firstHalf;
        if (!grid) throw ui::ProgramError("the quarter needs the first-half screen");
        const int firstMonth = ownScreen ? quarter_.months[0] - kMonthsPerQuarter : 1;
        const int lastMonth = ownScreen ? quarter_.months[0] - 1 : kMonthsPerHalf;
        std::int32_t sum = 0;
        for (int month = firstMonth; month <= lastMonth; ++month)
            sum = CheckedAdd(sum, ReadAmountCell(*grid, line, MonthColumn(quarter_.edition, month)));
        return sum;
    }

    std::int32_t held(int k, int line) const {
        const auto& value = work_[k].values[line];
        if (!value) throw ui::ProgramError("month line " + std::to_string(line) + " is not formed in this press");
        return *value;
    }
    const std::vector<std::pair<std::int32_t, bool>>& heldTerms(int k, int line) const {
        const auto& terms = work_[k].terms[line];
        if (terms.empty()) throw ui::ProgramError("month line " + std::to_string(line) + " has no terms in this press");
        return terms;
    }

    void write(int line, int month, std::int32_t value) {
        grids_.screen.setText(line, MonthColumn(quarter_.edition, month), AmountText(value));
    }

    PressJournal& journal_;
    const Quarter& quarter_;
    const QuarterGrids& grids_;
    const tax::TaxRates* rates_;
    std::array<MonthWork, kMonthsPerQuarter> work_{};
};

const DerivedMonthLine* DerivedOf(const Quarter& quarter, int line) {
    for (const auto& derived : DerivedMonthLines(quarter))
        if (derived.line == line) return &derived;
    return nullptr;
}

}  // namespace

void ComputeQuarterLines(const JournalView& journal, const Quarter& quarter, const QuarterGrids& grids, int firstLine,
                         int lastLine, const tax::TaxRates* rates) {
    if (firstLine < 1 || lastLine > kLastMonthByMonthLine || firstLine > lastLine)
        throw ui::ProgramError("ComputeQuarterLines: lines " + std::to_string(firstLine) + " to " +
                               std::to_string(lastLine));
    if (quarter.edition == Edition::Tax && !rates) throw ui::ProgramError("ComputeQuarterLines: the tax edition needs its rates");

    std::vector<std::string> codes;
    for (int line = firstLine; line <= lastLine; ++line)
        if (StatementLineOf(line).kind == LineKind::Summed) codes.push_back(grids.screen.text(line, kStatementCodeColumn));
    PressJournal pressJournal(journal, codes);

    QuarterPress press(pressJournal, quarter, grids, quarter.edition == Edition::Tax ? rates : nullptr);
    for (int line = firstLine; line <= lastLine; ++line) {
        const auto& entry = StatementLineOf(line);
        if (entry.kind == LineKind::Summed)
            press.journalLine(line, entry.sign);
        else if (const auto* derived = DerivedOf(quarter, line))
            press.derivedLine(*derived);
        else
            throw ui::ProgramError("month line " + std::to_string(line) + " has no rule");
    }
}

}  // namespace qurel::statements
