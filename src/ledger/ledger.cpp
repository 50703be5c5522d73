/*
 * Turns journal rows into the lines of one account's ledger and writes them to a grid.
 * SelectLedgerLines picks the journal sides that belong to the queried account, or whose tax part
 * goes to it, and takes their amounts from running sums kept in journal row order. SortLedgerLines
 * then orders the lines by date and NO, RunBalances carries the opening balance through them, and
 * WriteLedger fills the grid. That order matters: the amounts depend on journal order, each
 * balance on the sorted order, and the grid shows the balances already stored in the lines. The
 * remaining functions supply the balance side, the screen layouts and the typed account code.
 */
#include "ledger/ledger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "base/failure.h"
#include "books/chart_geometry.h"
#include "books/numbers.h"
#include "screens/form_names.h"

namespace qurel::ledger {

namespace {

// The codes that bound the balance sides, in the chart's geometry: the balance sheet's last code on
// each side (chart::kLastAssetCode 340, chart::kLastRightCode 640), and the income statement's lines.
using books::chart::kLastAssetCode;
using books::chart::kLastRightCode;
constexpr int kSalesCode = books::chart::StatementCodeOfLine(1);                                  // 700 売上
constexpr int kPurchasesCode = books::chart::StatementCodeOfLine(3);                              // 720 仕入
constexpr int kClosingInventoryCode = books::chart::StatementCodeOfLine(5);                       // 740 期末商品棚卸
constexpr int kLastExpenseCode = books::chart::StatementCodeOfLine(31);                           // 1000
constexpr int kLastAllowanceReversalCode = books::chart::StatementCodeOfLine(36);                 // 1050

}  // namespace

// The tests form a ladder in which each one relies on the earlier ones having failed, so their
// order can't change. Sales (700) and closing inventory (740) are credit codes inside debit ranges
// and must be tested before the range that would swallow them. For example, 710 falls through to
// the test against 720 and is debit, 740 is caught as credit, 750 is debit again through the 1000
// bound, and 1010 is credit. Codes above 1050 are debit.
BalanceSide NormalBalanceSide(std::int64_t code) {
    if (code <= kLastAssetCode) return BalanceSide::Debit;
    if (code <= kLastRightCode) return BalanceSide::Credit;
    if (code == kSalesCode) return BalanceSide::Credit;
    if (code <= kPurchasesCode) return BalanceSide::Debit;
    if (code == kClosingInventoryCode) return BalanceSide::Credit;
    if (code <= kLastExpenseCode) return BalanceSide::Debit;
    if (code <= kLastAllowanceReversalCode) return BalanceSide::Credit;
    return BalanceSide::Debit;
}

// ---- screens and kinds -----------------------------------------------------------------------

const LedgerScreen& LedgerScreenOf(books::Edition edition) {
    // The no-tax ledger: date, NO, counter account, description, debit, credit, balance, (hidden).
    static const LedgerScreen noTax{books::Edition::NoTax,
                                    kNoTaxLedger.name,
                                    kNoTaxMenu.name,
                                    kNoTaxJournal.name,
                                    false,  // as it was left, over the same journal
                                    {.date = 0,
                                     .no = 1,
                                     .counter = 2,
                                     .taxClass = kNoColumn,
                                     .description = 3,
                                     .debit = 4,
                                     .credit = 5,
                                     .balance = 6}};
    // The tax ledger: date, NO, counter account, class, description, debit, credit, balance, (two
    // hidden).
    static const LedgerScreen tax{books::Edition::Tax,
                                  kTaxLedger.name,
                                  kTaxMenu.name,
                                  kTaxJournal.name,
                                  true,  // afresh every time
                                  {.date = 0,
                                   .no = 1,
                                   .counter = 2,
                                   .taxClass = 3,
                                   .description = 4,
                                   .debit = 5,
                                   .credit = 6,
                                   .balance = 7}};
    // Both layouts are built on the first call and live until the program ends, so callers may
    // keep the reference. Any edition other than NoTax gets the tax layout.
    return edition == books::Edition::NoTax ? noTax : tax;
}

using K = LedgerKind;
// The account ledgers take their code from the user, so they carry 0 and no suspense account; the
// two suspense ledgers carry a fixed code, the suspense account whose tax parts they collect, and
// a fixed title.
const LedgerKind kNoTaxAccountLedger{books::Edition::NoTax, K::Account::Typed, 0, std::nullopt, K::Title::AccountName,
                                     {}, K::Opening::Registry, false, true};
const LedgerKind kTaxAccountLedger{books::Edition::Tax, K::Account::Typed, 0, std::nullopt, K::Title::AccountName, {},
                                   K::Opening::Registry, true, true};
const LedgerKind kInputTaxLedger{books::Edition::Tax, K::Account::Fixed, books::tax::kInputTaxCode,
                                 books::tax::Suspense::InputTax, K::Title::Fixed, "仮払消費税",
                                 K::Opening::ZeroWhenListed, false, false};
const LedgerKind kOutputTaxLedger{books::Edition::Tax, K::Account::Fixed, books::tax::kOutputTaxCode,
                                  books::tax::Suspense::OutputTax, K::Title::Fixed, "仮受消費税",
                                  K::Opening::ZeroWhenListed, false, false};

// ---- codes and names -------------------------------------------------------------------------

std::optional<std::int32_t> TypedLedgerCode(std::string_view typed) {
    // A fraction such as 340.5 gives no code, and neither does text that is no number. NaN fails
    // here too, since it never equals itself.
    const auto value = books::ReadDouble(typed);
    if (!value || *value != std::floor(*value)) return std::nullopt;
    // The range is tested before the cast because converting a double outside the 32-bit range is
    // undefined behaviour. Infinity equals its own floor and is stopped here.
    if (*value < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        *value > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// ---- the engine ------------------------------------------------------------------------------

namespace {

// The values index the two-element array that RunningSums keeps for each account.
enum SideIndex { kDebit = 0, kCredit = 1 };

// The running sums of every account and side met so far, in journal row order: the same sums that the
// statements form, so that each side's step is what it adds to the statements' figure.
class RunningSums {
public:
    // How far one posting moved the cumulative figures. When the net grows by 1000 and the taxed
    // gross by 1100, the step is {1000, 100}.
    struct Step {
        std::int32_t counted;  // what the side counts on its own account
        std::int32_t tax;      // its tax part (0 for a side counted gross)
    };

    // Reads the cumulative figure before and after adding the amount and returns the difference,
    // so the steps of a side add up to its final figure however that is rounded. Rounding each
    // posting on its own could drift from it. A side without a rate goes to the gross sum and has
    // no tax part. The rates pointer is dereferenced only when a rate is given, so it may be null
    // otherwise.
    Step add(std::string_view code, SideIndex side, double amount, std::optional<books::tax::Rate> rate,
             const books::tax::TaxRates* rates) {
        auto it = sums_.find(code);
        if (it == sums_.end()) it = sums_.emplace(std::string(code), std::array<books::tax::SideSum, 2>{}).first;
        books::tax::SideSum& sum = it->second[side];
        if (!rate) {
            const std::int64_t before = sum.gross();
            sum.addGross(amount);
            return {books::CheckedInt32(sum.gross() - before), 0};
        }
        // Both figures must be read before the add, and at the same rate as afterwards, or the
        // difference would not be this posting's share.
        const std::int64_t netBefore = sum.net(*rate);
        const std::int64_t grossBefore = sum.taxedGross(*rate);
        sum.add(amount, rate, *rates);
        const std::int64_t net = sum.net(*rate) - netBefore;
        const std::int64_t gross = sum.taxedGross(*rate) - grossBefore;
        return {books::CheckedInt32(net), books::CheckedInt32(gross - net)};
    }

private:
    // Debit and credit of an account are summed apart, never netted. The transparent comparator
    // lets a string_view be looked up directly; a string is built only for a new account.
    std::map<std::string, std::array<books::tax::SideSum, 2>, std::less<>> sums_;
};

// CellOrEmpty returns a reference, so the text for an absent column needs an object that outlives
// the call.
const std::string kNoText;

const std::string& CellOrEmpty(const CellTable& grid, int row, int col) {
    return col == kNoColumn ? kNoText : grid.text(row, col);
}

}  // namespace

// Walks the journal once, looking at the debit side and then the credit side of each row. A row
// with the queried account on both sides therefore gives two lines, debit first. Codes are
// compared as text, not by value. The sums start from zero on every call, so the opening balance
// is not part of them.
std::vector<LedgerLine> SelectLedgerLines(const books::JournalView& view, const LedgerQuery& query) {
    const CellTable& journal = view.table;
    const books::JournalLayout& layout = view.layout;
    struct SideCells {
        SideIndex index;
        int code, name, taxClass;
        int otherName;
    };
    const std::array<SideCells, 2> sides = {{
        {kDebit, layout.debitCode, layout.debitName, layout.debitClass, layout.creditName},
        {kCredit, layout.creditCode, layout.creditName, layout.creditClass, layout.debitName},
    }};

    std::vector<LedgerLine> lines;
    RunningSums sums;
    const int last = journal.rows() - 1;
    // Row 0 holds no entry, so a journal with one row or none gives no lines.
    for (int row = 1; row <= last; ++row) {
        for (const auto& side : sides) {
            const std::string& code = journal.text(row, side.code);
            if (code.empty()) continue;  // a row never posted names no account
            const bool direct = code == query.code;
            if (!direct && !query.taxParts) continue;

            const std::string& taxClass = CellOrEmpty(journal, row, side.taxClass);
            std::optional<books::tax::Rate> rate;
            // Without rates every side is counted gross, and no tax line can arise because a tax
            // line needs a rate.
            if (query.rates) rate = books::tax::NettingRate(books::tax::ClassifyAccountText(code), taxClass);
            // A tax line: a side that the rule splits, on an account whose tax goes to this ledger's
            // suspense account (a split account's code is always a plain code).
            const auto plain = books::tax::PlainCode(code);
            // Dereferencing taxParts is sound here: a side that is not direct gets this far only
            // when taxParts is set, and the test for direct comes first.
            const bool taxLine = !direct && rate && plain && books::tax::SuspenseOf(*plain) == *query.taxParts;
            if (!direct && !taxLine) continue;

            const double posted = books::JournalAmount(journal.text(row, layout.amount), row);
            const auto step = sums.add(code, side.index, posted, rate, query.rates);
            LedgerLine line;
            line.date = journal.text(row, layout.date);
            line.no = journal.text(row, layout.voucher);
            line.description = journal.text(row, layout.description);
            // A direct line names the account on the other side; a tax line the taxed account itself.
            line.counter = journal.text(row, direct ? side.otherName : side.name);
            if (direct && query.showsClass) line.taxClass = taxClass;
            // The tax part stays on the side of the posting that caused it: a debit posting with
            // step {1000, 100} shows 1000 as a debit in its own ledger and 100 as a debit in the
            // suspense ledger.
            const std::int32_t amount = direct ? step.counted : step.tax;
            (side.index == kDebit ? line.debit : line.credit) = amount;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

namespace {

// A date or NO cell as the sort compares it: empty first, numbers by value when both are numbers,
// otherwise by text.
struct SortKey {
    bool empty;
    bool numeric;
    double value;
    // Points into the ledger line's own string, so a key is valid only while that line is neither
    // moved nor changed.
    const std::string* text;
};

SortKey KeyOf(const std::string& text) {
    SortKey key{text.empty(), false, 0, &text};
    if (key.empty) return key;
    if (const auto value = books::ReadDouble(text)) {
        key.numeric = true;
        key.value = *value;
    }
    return key;
}

// Returns -1, 0 or 1. Two empty cells are equal, and two numbers compare by value, so 9 comes
// before 10 although its text would sort after it.
int Compare(const SortKey& a, const SortKey& b) {
    if (a.empty || b.empty) return a.empty == b.empty ? 0 : (a.empty ? -1 : 1);
    if (a.numeric && b.numeric) return a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
    const int c = a.text->compare(*b.text);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

void SortLedgerLines(std::vector<LedgerLine>& lines) {
    struct Entry {
        SortKey date, no;
        std::size_t index;
    };
    std::vector<Entry> order;
    order.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) order.push_back({KeyOf(lines[i].date), KeyOf(lines[i].no), i});
    // The sort moves small entries of keys and indexes, leaving the lines in place so that the
    // keys' pointers hold. Being stable, it keeps lines with equal date and NO in the order of
    // selection: journal row, then debit before credit.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        const int byDate = Compare(a.date, b.date);
        if (byDate != 0) return byDate < 0;
        return Compare(a.no, b.no) < 0;
    });
    std::vector<LedgerLine> sorted;
    sorted.reserve(lines.size());
    // Lines are moved out only now that no key is compared any more; each index occurs once, so no
    // line is taken twice.
    for (const auto& entry : order) sorted.push_back(std::move(lines[entry.index]));
    lines = std::move(sorted);
}

// Each line stores the balance after it, so the lines must already be in their final order. From
// an opening of 1000, a debit of 300 gives 1300 on a debit account and 700 on a credit account.
void RunBalances(std::vector<LedgerLine>& lines, std::int32_t opening, BalanceSide side) {
    std::int32_t balance = opening;
    for (auto& line : lines) {
        balance = side == BalanceSide::Debit ? books::CheckedSub(books::CheckedAdd(line.debit, balance), line.credit)
                                             : books::CheckedAdd(line.credit, books::CheckedSub(balance, line.debit));
        line.balance = balance;
    }
}

// Leaves the heading row and one blank body row; row 0 keeps its text.
void EmptyLedgerBody(ui::Grid& grid) {
    grid.setRows(2);
    for (int col = 0; col < grid.cols(); ++col) grid.setText(1, col, {});
}

void WriteLedger(ui::Grid& grid, const LedgerLayout& layout, const LedgerOpening& opening,
                 const std::vector<LedgerLine>& lines) {
    EmptyLedgerBody(grid);
    // Row 1 is reserved for the opening balance and stays blank when none is shown, so three lines
    // make five rows, with the lines in rows 2 to 4.
    grid.setRows(2 + static_cast<int>(lines.size()));
    if (opening.shown) {
        grid.setText(1, layout.description, std::string(kOpeningText));
        grid.setText(1, layout.balance, opening.text);
    }
    int row = 2;
    for (const auto& line : lines) {
        grid.setText(row, layout.date, line.date);
        grid.setText(row, layout.no, line.no);
        grid.setText(row, layout.counter, line.counter);
        // The no-tax layout has no class column, and kNoColumn must not reach the grid as a column
        // index.
        if (layout.taxClass != kNoColumn) grid.setText(row, layout.taxClass, line.taxClass);
        grid.setText(row, layout.description, line.description);
        grid.setText(row, layout.debit, books::LedgerAmountText(line.debit));
        grid.setText(row, layout.credit, books::LedgerAmountText(line.credit));
        grid.setText(row, layout.balance, books::LedgerAmountText(line.balance));
        ++row;
    }
}

}  // namespace qurel::ledger
