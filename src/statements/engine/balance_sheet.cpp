#include "statements/engine/balance_sheet.h"

#include <functional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "ui/error.h"

namespace qurel::statements {

namespace {

using accounts::Side;  // of the balance sheet: Asset, Right

BalanceSheetStep TotalOf(Side side) { return {side, kBalanceSheetTotalsRow, RowRule::Total, false}; }

BalanceSheetEdition BuildNoTax() {
    BalanceSheetEdition e{Edition::NoTax, BalanceSheetKind::Annual, {{0, 3}, {1, 4}, {2, 5}}, {}};
    for (int row = 1; row <= 23; ++row) e.steps.push_back({Side::Asset, row, RowRule::Account, row != 1});
    e.steps.push_back({Side::Asset, 24, RowRule::AccountNoOpening});
    for (int row = 1; row <= 23; ++row)
        e.steps.push_back({Side::Right, row, row == 22 ? RowRule::AccountNoOpening : RowRule::Account});
    e.steps.push_back({Side::Right, kProfitCarryRow, RowRule::ProfitCarry});
    e.steps.push_back(TotalOf(Side::Asset));
    e.steps.push_back(TotalOf(Side::Right));
    return e;
}

BalanceSheetEdition BuildTax() {
    BalanceSheetEdition e{Edition::Tax, BalanceSheetKind::Annual, {{0, 4}, {1, 5}, {3, 7}}, {}};
    for (int row = 1; row <= 23; ++row) {
        if (row == 17) {
            // Nothing empties 仮払消費税 before its turn: a failure there leaves what it showed.
            e.steps.push_back({Side::Asset, row, RowRule::InputTaxSuspense, false});
            continue;
        }
        e.steps.push_back(
            {Side::Asset, row, tax::IsTaxExclusiveAssetRow(row) ? RowRule::TaxExclusive : RowRule::Account});
    }
    e.steps.push_back({Side::Asset, 24, RowRule::AccountNoOpening});
    for (int row = 1; row <= 23; ++row) {
        RowRule rule = RowRule::Account;
        if (row == 7) rule = RowRule::OutputTaxSuspense;
        if (row == 22) rule = RowRule::AccountNoOpening;
        e.steps.push_back({Side::Right, row, rule});
    }
    e.steps.push_back({Side::Right, kProfitCarryRow, RowRule::ProfitCarry});
    e.steps.push_back(TotalOf(Side::Asset));
    e.steps.push_back(TotalOf(Side::Right));
    return e;
}

// The sheet at a month's end, in both editions: the rows of the year-end sheet, every balance with an
// opening formed in double and rounded once, every opening read before the first cell is written;
// the asset side and its total before the right side; every row's cell emptied before the row is
// formed (the first asset row and 仮払消費税 included, so a failure there leaves no figure of an
// earlier press beside the new ones) but right row 24, which takes the carrier as it stands; each
// total showing its running sum after every addition.
BalanceSheetEdition BuildMonthEnd(BalanceSheetEdition e) {
    e.kind = BalanceSheetKind::MonthEnd;
    e.arithmetic = OpeningArithmetic::RoundedOnce;
    e.openingsFirst = true;
    e.totalEachStep = true;
    std::vector<BalanceSheetStep> steps;
    for (auto step : e.steps) {
        if (step.rule == RowRule::Total) continue;
        if (step.rule != RowRule::ProfitCarry) step.emptiedFirst = true;
        steps.push_back(step);
        if (step.side == Side::Asset && step.row == kBalanceSheetAccountRows) steps.push_back(TotalOf(Side::Asset));
    }
    steps.push_back(TotalOf(Side::Right));
    e.steps = std::move(steps);
    return e;
}

// Slots for the accounts that have a tax part: every such code is a multiple of 10 up to 1100.
constexpr int kCodeSlots = 111;

std::int32_t AccountBalance(Side side, std::int32_t opening, const AccountSums& sums) {
    if (side == Side::Asset) return CheckedSub(CheckedAdd(opening, sums.debitTotal()), sums.creditTotal());
    return CheckedSub(CheckedAdd(opening, sums.creditTotal()), sums.debitTotal());
}

std::int32_t DirectSum(const JournalView& journal, int code, EntrySide side, const Period& period,
                       const tax::TaxRates& rates) {
    return JournalSideSum(journal, std::to_string(code), side, period, &rates).total();
}

// The totals row: rows 1 to 24 of the side read back.
std::int32_t SideTotal(const ui::Grid& sheet, const BalanceSheetColumns& cols, Side side,
                       const std::function<void(std::int32_t)>& afterEach) {
    const int balance = cols.of(cols.balance, side);
    std::int32_t total = 0;
    for (int row = 1; row <= kBalanceSheetAccountRows; ++row) {
        const auto& text = sheet.text(row, balance);
        std::int32_t value = 0;
        try {
            value = ToInt32(text);
        } catch (const ui::Failure&) {
            const std::string account = sheet.text(row, cols.of(cols.name, side)) + "（" +
                                        sheet.text(row, cols.of(cols.code, side)) + "）";
            const bool carry = side == Side::Right && row == kProfitCarryRow;
            if (carry && text.empty())
                throw ui::Failure("貸借対照表の合計ができません: " + account +
                                  "が計算されていません。損益計算書を先に計算してください");
            throw ui::Failure("貸借対照表の合計ができません: " + account + "の金額が数字ではありません: \"" + text +
                              "\"" + (carry ? "。損益計算書を先に計算してください" : ""));
        }
        total = CheckedAdd(total, value);
        if (afterEach) afterEach(total);
    }
    return total;
}

}  // namespace

const BalanceSheetEdition& BalanceSheetEditionOf(Edition edition, BalanceSheetKind kind) {
    static const BalanceSheetEdition noTax = BuildNoTax();
    static const BalanceSheetEdition tax = BuildTax();
    static const BalanceSheetEdition noTaxMonthEnd = BuildMonthEnd(BuildNoTax());
    static const BalanceSheetEdition taxMonthEnd = BuildMonthEnd(BuildTax());
    if (kind == BalanceSheetKind::MonthEnd) return edition == Edition::NoTax ? noTaxMonthEnd : taxMonthEnd;
    return edition == Edition::NoTax ? noTax : tax;
}

std::int32_t TaxParts::of(tax::Suspense suspense, EntrySide side, tax::Rate rate) const {
    return sums[suspense == tax::Suspense::InputTax ? 0 : 1][side == EntrySide::Debit ? 0 : 1][tax::RateIndex(rate)];
}

TaxParts CollectTaxParts(const JournalView& journal, const Period& period, const tax::TaxRates& rates) {
    // One running sum per account and side, walked in journal order like the account's own line.
    std::array<std::array<tax::SideSum, 2>, kCodeSlots> groups{};
    std::array<bool, kCodeSlots> used{};
    const auto& g = journal.grid;
    const auto& layout = journal.layout;
    const int last = journal.lastRow();
    for (int row = 1; row <= last; ++row) {
        for (EntrySide side : {EntrySide::Debit, EntrySide::Credit}) {
            const auto& codeText = g.text(row, journal.codeColumn(side));
            const auto code = tax::PlainCode(codeText);
            if (!code) continue;
            const auto rate = tax::NettingRate(tax::ClassifyAccount(*code), g.text(row, journal.classColumn(side)));
            if (!rate) continue;
            if (period && !WithinPeriod(*period, g.text(row, layout.date), row)) continue;
            const double amount = JournalAmount(g.text(row, layout.amount), row);
            const int slot = *code / 10;
            groups[slot][side == EntrySide::Debit ? 0 : 1].add(amount, rate, rates);
            used[slot] = true;
        }
    }
    TaxParts parts;
    for (int slot = 0; slot < kCodeSlots; ++slot) {
        if (!used[slot]) continue;
        const int s = tax::SuspenseOf(slot * 10) == tax::Suspense::InputTax ? 0 : 1;
        for (int side = 0; side < 2; ++side)
            for (tax::Rate rate : {tax::Rate::Standard, tax::Rate::Reduced}) {
                auto& sum = parts.sums[s][side][tax::RateIndex(rate)];
                sum = CheckedAdd(sum, groups[slot][side].taxPart(rate));
            }
    }
    return parts;
}

namespace {

// A suspense account's closing balance: O + tax parts of its growing side at the standard rate - those
// of the other side + the direct sides (growing - other) + the same at the reduced rate, in that order
// of checked steps.
std::int32_t SuspenseBalance(const TaxParts& parts, tax::Suspense suspense, EntrySide growing,
                             std::int32_t directGrowing, std::int32_t directOther, std::int32_t opening) {
    using tax::Rate;
    const EntrySide other = growing == EntrySide::Debit ? EntrySide::Credit : EntrySide::Debit;
    std::int32_t balance = opening;
    balance = CheckedAdd(balance, parts.of(suspense, growing, Rate::Standard));
    balance = CheckedSub(balance, parts.of(suspense, other, Rate::Standard));
    balance = CheckedAdd(balance, directGrowing);
    balance = CheckedSub(balance, directOther);
    balance = CheckedAdd(balance, parts.of(suspense, growing, Rate::Reduced));
    return CheckedSub(balance, parts.of(suspense, other, Rate::Reduced));
}

}  // namespace

// The two read the journal in their own order (the tax parts first for 仮払消費税, last for 仮受消費税),
// which decides the failure a journal with several faults reports.
std::int32_t InputTaxBalance(const JournalView& journal, const Period& period, const tax::TaxRates& rates,
                             std::int32_t opening) {
    const auto parts = CollectTaxParts(journal, period, rates);
    const std::int32_t d260 = DirectSum(journal, tax::kInputTaxCode, EntrySide::Debit, period, rates);
    const std::int32_t c260 = DirectSum(journal, tax::kInputTaxCode, EntrySide::Credit, period, rates);
    return SuspenseBalance(parts, tax::Suspense::InputTax, EntrySide::Debit, d260, c260, opening);
}

std::int32_t OutputTaxBalance(const JournalView& journal, const Period& period, const tax::TaxRates& rates,
                              std::int32_t opening) {
    const std::int32_t c460 = DirectSum(journal, tax::kOutputTaxCode, EntrySide::Credit, period, rates);
    const std::int32_t d460 = DirectSum(journal, tax::kOutputTaxCode, EntrySide::Debit, period, rates);
    const auto parts = CollectTaxParts(journal, period, rates);
    return SuspenseBalance(parts, tax::Suspense::OutputTax, EntrySide::Credit, c460, d460, opening);
}

namespace {

bool ReadsOpening(RowRule rule) {
    return rule == RowRule::Account || rule == RowRule::TaxExclusive || rule == RowRule::InputTaxSuspense ||
           rule == RowRule::OutputTaxSuspense;
}

// Whether a row takes its opening as the number the registry holds rather than as a whole number.
bool TakesOpeningNumber(const BalanceSheetEdition& recipe, RowRule rule) {
    return recipe.arithmetic == OpeningArithmetic::RoundedOnce &&
           (rule == RowRule::Account || rule == RowRule::TaxExclusive);
}

// The opening of one step, in the form its row uses.
double ReadOpening(const BalanceSheetEdition& recipe, const BalanceSheetStep& step, const OpeningBalance& opening,
                   const OpeningNumber& number) {
    if (TakesOpeningNumber(recipe, step.rule)) return number(step.row, step.side);
    return opening(step.row, step.side);
}

// (O + D) - C for an asset row, (O + C) - D for a right row, in double, rounded once.
std::int32_t RoundedBalance(Side side, double opening, const AccountSums& sums) {
    const double grows = side == Side::Asset ? sums.debitTotal() : sums.creditTotal();
    const double falls = side == Side::Asset ? sums.creditTotal() : sums.debitTotal();
    return tax::RoundedSum(0, (opening + grows) - falls);
}

}  // namespace

void ComputeBalanceSheet(ui::Grid& sheet, Edition edition, const JournalView& journal,
                         const OpeningBalance& opening, std::string_view profitCarry, const Period& period,
                         const tax::TaxRates* rates) {
    ComputeBalanceSheet(sheet, BalanceSheetEditionOf(edition), journal, opening, {}, profitCarry, period, rates);
}

void ComputeBalanceSheet(ui::Grid& sheet, const BalanceSheetEdition& recipe, const JournalView& journal,
                         const OpeningBalance& opening, const OpeningNumber& number, std::string_view profitCarry,
                         const Period& period, const tax::TaxRates* rates) {
    if (recipe.edition == Edition::Tax && !rates)
        throw ui::ProgramError("ComputeBalanceSheet: the tax edition needs its rates");
    if (recipe.arithmetic == OpeningArithmetic::RoundedOnce && !number)
        throw ui::ProgramError("ComputeBalanceSheet: the sheet needs its openings as numbers");
    const auto& cols = recipe.columns;

    // Step i's opening, read first or when the row's turn comes.
    std::vector<double> openings(recipe.steps.size());
    if (recipe.openingsFirst)
        for (std::size_t i = 0; i < recipe.steps.size(); ++i)
            if (ReadsOpening(recipe.steps[i].rule)) openings[i] = ReadOpening(recipe, recipe.steps[i], opening, number);
    auto openingOf = [&](std::size_t i) {
        return recipe.openingsFirst ? openings[i] : ReadOpening(recipe, recipe.steps[i], opening, number);
    };
    auto wholeOpening = [&](std::size_t i) { return static_cast<std::int32_t>(openingOf(i)); };

    for (std::size_t i = 0; i < recipe.steps.size(); ++i) {
        const auto& step = recipe.steps[i];
        const int col = cols.of(cols.balance, step.side);
        if (step.emptiedFirst) sheet.setText(step.row, col, {});
        switch (step.rule) {
            case RowRule::Account:
            case RowRule::TaxExclusive:
            case RowRule::AccountNoOpening: {
                const auto sums = SumAccount(journal, sheet.text(step.row, cols.of(cols.code, step.side)), period, rates);
                std::int32_t balance = 0;
                if (step.rule == RowRule::AccountNoOpening)
                    balance = AccountBalance(step.side, 0, sums);
                else if (TakesOpeningNumber(recipe, step.rule))
                    balance = RoundedBalance(step.side, openingOf(i), sums);
                else
                    balance = AccountBalance(step.side, wholeOpening(i), sums);
                sheet.setText(step.row, col, AmountText(balance));
                break;
            }
            case RowRule::InputTaxSuspense:
                sheet.setText(step.row, col, AmountText(InputTaxBalance(journal, period, *rates, wholeOpening(i))));
                break;
            case RowRule::OutputTaxSuspense:
                sheet.setText(step.row, col, AmountText(OutputTaxBalance(journal, period, *rates, wholeOpening(i))));
                break;
            case RowRule::ProfitCarry: sheet.setText(step.row, col, std::string(profitCarry)); break;
            case RowRule::Total: {
                std::function<void(std::int32_t)> afterEach;
                if (recipe.totalEachStep)
                    afterEach = [&](std::int32_t running) { sheet.setText(step.row, col, AmountText(running)); };
                sheet.setText(step.row, col, AmountText(SideTotal(sheet, cols, step.side, afterEach)));
                break;
            }
        }
    }
}

}  // namespace qurel::statements
