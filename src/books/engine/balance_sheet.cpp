#include "books/engine/balance_sheet.h"

#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "books/numbers.h"

namespace qurel::books {

namespace {

using chart::Side;  // of the balance sheet: Asset, Right

const BalanceSheetColumns kNoTaxColumns{{0, 3}, {1, 4}, {2, 5}};
const BalanceSheetColumns kTaxColumns{{0, 4}, {1, 5}, {3, 7}};

BalanceSheetStep TotalOf(Side side) { return {side, kBalanceSheetTotalsRow, RowRule::Total, false}; }

// The suspense rows select their entries by the fixed codes: each row carries its account's code.
static_assert(chart::AssetCodeOfRow(kInputTaxRow) == tax::kInputTaxCode);
static_assert(chart::RightCodeOfRow(kOutputTaxRow) == tax::kOutputTaxCode);

// The cell that the annual no-tax sheet leaves as it was until the row is formed: the first asset row's.
constexpr int kFirstRow = 1;

// The rule of one account row of a side; every row not named here is an account row with its opening.
RowRule RuleOf(Edition edition, Side side, int row) {
    const bool tax = edition == Edition::Tax;
    if (side == Side::Asset) {
        if (row == kOwnerDrawingsRow) return RowRule::AccountNoOpening;
        if (tax && row == kInputTaxRow) return RowRule::InputTaxSuspense;
        if (tax && tax::IsTaxExclusiveAssetRow(row)) return RowRule::TaxExclusive;
        return RowRule::Account;
    }
    if (row == kProfitCarryRow) return RowRule::ProfitCarry;
    if (row == kOwnerContributionsRow) return RowRule::AccountNoOpening;
    if (tax && row == kOutputTaxRow) return RowRule::OutputTaxSuspense;
    return RowRule::Account;
}

// Whether the step empties its row's balance cell before it forms the row. `annual` keeps the two
// cells that the annual sheets do not empty first: the no-tax first asset cell and 仮払消費税 (the
// annual sheet leaves what 仮払消費税 showed when it fails there).
bool EmptiedFirst(Edition edition, bool annual, Side side, int row) {
    if (!annual || side != Side::Asset) return true;
    if (edition == Edition::NoTax) return row != kFirstRow;
    return row != kInputTaxRow;
}

// The rows in order of computation: asset rows 1 to 24, then right rows 1 to 24, then the totals.
std::vector<BalanceSheetStep> Steps(Edition edition, bool annual) {
    std::vector<BalanceSheetStep> steps;
    auto addSide = [&](Side side) {
        for (int row = kFirstRow; row <= kBalanceSheetAccountRows; ++row)
            steps.push_back({side, row, RuleOf(edition, side, row), EmptiedFirst(edition, annual, side, row)});
    };
    addSide(Side::Asset);
    // A month-end sheet totals its assets before it forms the right side.
    const bool assetTotalFirst = !annual;
    if (assetTotalFirst) steps.push_back(TotalOf(Side::Asset));
    addSide(Side::Right);
    if (!assetTotalFirst) steps.push_back(TotalOf(Side::Asset));
    steps.push_back(TotalOf(Side::Right));
    return steps;
}

BalanceSheetRecipe Build(Edition edition, BalanceSheetKind kind) {
    const bool annual = kind == BalanceSheetKind::Annual;
    return {.edition = edition,
            .kind = kind,
            .columns = BalanceSheetColumnsOf(edition),
            .steps = Steps(edition, annual),
            .arithmetic = annual ? RowArithmetic::Checked : RowArithmetic::Wide,
            .openingsFirst = !annual,
            .totalsAfterEachRow = !annual};
}

// Slots for the accounts that have a tax part, one per code / 10: every such code is a multiple of 10
// up to 1100.
constexpr int kCodeSlots = 111;
static_assert(kCodeSlots > tax::kLastSplitCode / 10, "a slot for every code that has a tax part");

// O + D - C (asset) or O + C - D (right), each step checked.
std::int32_t AccountBalance(Side side, std::int32_t opening, const AccountSums& sums) {
    const std::int32_t growing = side == Side::Asset ? sums.debitTotal() : sums.creditTotal();
    const std::int32_t other = side == Side::Asset ? sums.creditTotal() : sums.debitTotal();
    return CheckedSub(CheckedAdd(opening, growing), other);
}

// The same in 64 bits, from an opening not bounded to 32 bits: the side totals enter exactly, so only
// the balance itself is bounded (a tax-exclusive row's debits may add up beyond 32 bits where its
// credits bring it back, and so may an opening).
std::int32_t WideBalance(Side side, std::int64_t opening, const AccountSums& sums) {
    const auto& growing = side == Side::Asset ? sums.debit : sums.credit;
    const auto& other = side == Side::Asset ? sums.credit : sums.debit;
    return CheckedInt32(opening + growing.exactTotal() - other.exactTotal());
}

std::int32_t DirectSum(const JournalIndex& index, int code, EntrySide side, const Period& period,
                       const tax::TaxRates& rates) {
    return IndexedSideSum(index, std::to_string(code), side, period, &rates).total();
}

// A total cell's addend: row `row` of the side read back.
std::int32_t TotalAddend(const CellTable& sheet, const BalanceSheetColumns& cols, Side side, int row) {
    const auto& text = sheet.text(row, cols.of(cols.balance, side));
    if (const auto addend = ReadInt32(text)) return *addend;
    const std::string account =
        sheet.text(row, cols.of(cols.name, side)) + "（" + sheet.text(row, cols.of(cols.code, side)) + "）";
    const bool carry = side == Side::Right && row == kProfitCarryRow;
    if (carry && text.empty())
        throw Notice("貸借対照表の合計ができません: " + account +
                     "が計算されていません。損益計算書を先に計算してください");
    throw Failure("貸借対照表の合計ができません: " + account + "の金額が数字ではありません: \"" + text + "\"" +
                  (carry ? "。損益計算書を先に計算してください" : ""));
}


// The totals row of a side: rows 1 to 24 read back and added.
void WriteSideTotal(CellTable& sheet, const BalanceSheetRecipe& recipe, Side side) {
    const auto& cols = recipe.columns;
    const int col = cols.of(cols.balance, side);
    std::int32_t total = 0;
    for (int row = kFirstRow; row <= kBalanceSheetAccountRows; ++row) {
        total = CheckedAdd(total, TotalAddend(sheet, cols, side, row));
        if (recipe.totalsAfterEachRow) sheet.setText(kBalanceSheetTotalsRow, col, AmountText(total));
    }
    sheet.setText(kBalanceSheetTotalsRow, col, AmountText(total));
}

}  // namespace

const BalanceSheetColumns& BalanceSheetColumnsOf(Edition edition) {
    return edition == Edition::NoTax ? kNoTaxColumns : kTaxColumns;
}

const BalanceSheetRecipe& BalanceSheetRecipeOf(Edition edition, BalanceSheetKind kind) {
    static const std::array<BalanceSheetRecipe, 4> recipes = {
        Build(Edition::NoTax, BalanceSheetKind::Annual), Build(Edition::NoTax, BalanceSheetKind::MonthEnd),
        Build(Edition::Tax, BalanceSheetKind::Annual), Build(Edition::Tax, BalanceSheetKind::MonthEnd)};
    return recipes[(edition == Edition::NoTax ? 0 : 2) + (kind == BalanceSheetKind::Annual ? 0 : 1)];
}

std::int32_t TaxParts::of(tax::Suspense suspense, EntrySide side, tax::Rate rate) const {
    return sums[suspense == tax::Suspense::InputTax ? 0 : 1][side == EntrySide::Debit ? 0 : 1][tax::RateIndex(rate)];
}

TaxParts CollectTaxParts(const JournalIndex& index, const Period& period, const tax::TaxRates& rates) {
    // One running sum per account and side, walked in journal order like the account's own line.
    std::array<std::array<tax::SideSum, 2>, kCodeSlots> groups{};
    std::array<bool, kCodeSlots> used{};
    for (const auto& split : index.splitSides()) {
        if (!index.within(period, split.row)) continue;
        const double amount = index.amount(split.row);
        const int slot = split.code / 10;
        groups[slot][split.side == EntrySide::Debit ? 0 : 1].add(amount, split.rate, rates);
        used[slot] = true;
    }
    // The accounts' tax parts add up exactly; each of the sums is a figure and must fit.
    std::array<std::array<std::array<std::int64_t, tax::kRateCount>, 2>, 2> exact{};
    for (int slot = 0; slot < kCodeSlots; ++slot) {
        if (!used[slot]) continue;
        const int s = tax::SuspenseOf(slot * 10) == tax::Suspense::InputTax ? 0 : 1;
        for (int side = 0; side < 2; ++side)
            for (tax::Rate rate : {tax::Rate::Standard, tax::Rate::Reduced})
                exact[s][side][tax::RateIndex(rate)] += groups[slot][side].taxPart(rate);
    }
    TaxParts parts;
    for (int s = 0; s < 2; ++s)
        for (int side = 0; side < 2; ++side)
            for (int rate = 0; rate < tax::kRateCount; ++rate)
                parts.sums[s][side][rate] = CheckedInt32(exact[s][side][rate]);
    return parts;
}

namespace {

// The suspense rows of one computation: the journal's tax parts taken once, when the first of the two
// rows needs them, and the direct sides of 260 and 460. The two read the journal in their own order
// (the tax parts first for 仮払消費税, last for 仮受消費税), which decides the failure a journal with
// several faults reports.
class SuspenseRows {
public:
    SuspenseRows(const JournalIndex& index, const Period& period, const tax::TaxRates& rates)
        : index_(index), period_(period), rates_(rates) {}

    std::int32_t input(std::int32_t opening) {
        const auto& p = parts();
        const std::int32_t d260 = DirectSum(index_, tax::kInputTaxCode, EntrySide::Debit, period_, rates_);
        const std::int32_t c260 = DirectSum(index_, tax::kInputTaxCode, EntrySide::Credit, period_, rates_);
        return Balance(p, tax::Suspense::InputTax, EntrySide::Debit, d260, c260, opening);
    }
    std::int32_t output(std::int32_t opening) {
        const std::int32_t c460 = DirectSum(index_, tax::kOutputTaxCode, EntrySide::Credit, period_, rates_);
        const std::int32_t d460 = DirectSum(index_, tax::kOutputTaxCode, EntrySide::Debit, period_, rates_);
        return Balance(parts(), tax::Suspense::OutputTax, EntrySide::Credit, c460, d460, opening);
    }

private:
    const TaxParts& parts() {
        if (!parts_) parts_ = CollectTaxParts(index_, period_, rates_);
        return *parts_;
    }

    // O + tax parts of the growing side at the standard rate - those of the other side + the direct
    // sides (growing - other) + the same at the reduced rate, in that order of checked steps.
    static std::int32_t Balance(const TaxParts& parts, tax::Suspense suspense, EntrySide growing,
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

    const JournalIndex& index_;
    const Period& period_;
    const tax::TaxRates& rates_;
    std::optional<TaxParts> parts_;
};

}  // namespace

void ComputeBalanceSheet(CellTable& sheet, const BalanceSheetRecipe& recipe, const JournalIndex& index,
                         const OpeningBalance& opening, const WideOpening& wide, std::string_view profitCarry,
                         const Period& period, const tax::TaxRates* rates) {
    const Edition edition = recipe.edition;
    const JournalView& journal = index.journal();
    if (journal.edition != edition) throw ProgramError("ComputeBalanceSheet: the journal of another edition");
    if (edition == Edition::Tax && !rates) throw ProgramError("ComputeBalanceSheet: the tax edition needs its rates");
    const bool wideRows = recipe.arithmetic == RowArithmetic::Wide;
    if (wideRows && !wide) throw ProgramError("ComputeBalanceSheet: the sheet needs its openings unbounded");
    const auto& cols = recipe.columns;

    // Step i's opening, in the form its row takes, read first or when the row's turn comes.
    auto takesWide = [wideRows](RowRule rule) {
        return wideRows && (rule == RowRule::Account || rule == RowRule::TaxExclusive);
    };
    auto readOpening = [&](const BalanceSheetStep& step) -> std::int64_t {
        if (takesWide(step.rule)) return wide(step.row, step.side);
        return opening(step.row, step.side);
    };
    auto hasOpening = [](RowRule rule) {
        return rule != RowRule::AccountNoOpening && rule != RowRule::ProfitCarry && rule != RowRule::Total;
    };
    std::vector<std::int64_t> openings(recipe.steps.size());
    if (recipe.openingsFirst)
        for (std::size_t i = 0; i < recipe.steps.size(); ++i)
            if (hasOpening(recipe.steps[i].rule)) openings[i] = readOpening(recipe.steps[i]);
    auto openingOf = [&](std::size_t i) { return recipe.openingsFirst ? openings[i] : readOpening(recipe.steps[i]); };
    // An opening read within 32 bits.
    auto wholeOpening = [&](std::size_t i) { return static_cast<std::int32_t>(openingOf(i)); };

    bool suspense = false;
    for (const auto& step : recipe.steps)
        if (step.rule == RowRule::InputTaxSuspense || step.rule == RowRule::OutputTaxSuspense) suspense = true;
    const tax::TaxRates* editionRates = edition == Edition::Tax ? rates : nullptr;
    std::optional<SuspenseRows> suspenseRows;
    if (suspense) suspenseRows.emplace(index, period, *rates);

    for (std::size_t i = 0; i < recipe.steps.size(); ++i) {
        const auto& step = recipe.steps[i];
        const int col = cols.of(cols.balance, step.side);
        if (step.emptiedFirst) sheet.setText(step.row, col, {});
        switch (step.rule) {
            case RowRule::Account:
            case RowRule::TaxExclusive:
            case RowRule::AccountNoOpening: {
                const auto& code = sheet.text(step.row, cols.of(cols.code, step.side));
                const auto sums = IndexedAccountSums(index, code, period, editionRates);
                std::int32_t balance = 0;
                if (step.rule == RowRule::AccountNoOpening)
                    balance = AccountBalance(step.side, 0, sums);
                else if (takesWide(step.rule))
                    balance = WideBalance(step.side, openingOf(i), sums);
                else
                    balance = AccountBalance(step.side, wholeOpening(i), sums);
                sheet.setText(step.row, col, AmountText(balance));
                break;
            }
            case RowRule::InputTaxSuspense:
                sheet.setText(step.row, col, AmountText(suspenseRows->input(wholeOpening(i))));
                break;
            case RowRule::OutputTaxSuspense:
                sheet.setText(step.row, col, AmountText(suspenseRows->output(wholeOpening(i))));
                break;
            case RowRule::ProfitCarry: sheet.setText(step.row, col, std::string(profitCarry)); break;
            case RowRule::Total: WriteSideTotal(sheet, recipe, step.side); break;
        }
    }
}

}  // namespace qurel::books
