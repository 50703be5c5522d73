/*
 * Turns one journal into an index that answers "which rows carry this code on this side" without
 * another scan. The constructor gives each distinct code text a slot, then lays all gathered rows
 * out in one vector by a counting sort, and rows() returns a span into that vector. Amounts and
 * whole-number dates are converted during the same walk without failing; the read methods at the
 * end convert what the walk left, and they are the ones that throw. They are const but write the
 * mutable cells_ and realDates_, so reading an index can change it.
 */
#include "books/engine/journal_index.h"

#include "base/failure.h"
#include "books/numbers.h"

namespace qurel::books {

namespace {

[[noreturn]] void DateFailure(const std::string& dateText, int voucher) {
    throw Failure("仕訳NO " + std::to_string(voucher) + " の日付が正しくありません: \"" + dateText + "\"");
}

}  // namespace

JournalIndex::JournalIndex(const JournalView& journal) : journal_(journal), slotByCode_(kTableCodes, -1) {
    const auto& g = journal.table;
    const int last = journal.lastRow();
    const bool split = journal.edition == Edition::Tax;
    struct SideColumns {
        EntrySide side;
        int code, taxClass;
    };
    // Debit stands at 0 and credit at 1; the group arithmetic below and in rows() relies on this
    // order.
    const SideColumns sides[] = {
        {EntrySide::Debit, journal.codeColumn(EntrySide::Debit), journal.classColumn(EntrySide::Debit)},
        {EntrySide::Credit, journal.codeColumn(EntrySide::Credit), journal.classColumn(EntrySide::Credit)}};
    // The slot of each row's debit and credit code (-1: none), then the rows placed group by group below.
    std::vector<int> sideSlots(static_cast<std::size_t>(last + 1) * 2, -1);
    // Must be sized before the walk, since convertAhead writes into it. Row 0 gets an unused
    // element so that a row number indexes directly.
    cells_.resize(static_cast<std::size_t>(last + 1));
    // A code text met for the first time takes the next slot.
    auto slotOfText = [this](const std::string& code, std::optional<int> plain) {
        // slotOf makes the same choice between table and map; if the two differed, a gathered code
        // would not be found again.
        if (plain && *plain < kTableCodes) {
            auto& slot = slotByCode_[static_cast<std::size_t>(*plain)];
            if (slot < 0) slot = slots_++;
            return slot;
        }
        const auto [it, added] = otherCodes_.try_emplace(code, slots_);
        if (added) ++slots_;
        return it->second;
    };
    for (int row = 1; row <= last; ++row) {
        bool gathered = false;
        for (int s = 0; s < 2; ++s) {
            const std::string& code = g.text(row, sides[s].code);
            if (code.empty()) continue;
            const auto plain = tax::PlainCode(code);
            sideSlots[static_cast<std::size_t>(row * 2 + s)] = slotOfText(code, plain);
            gathered = true;
            // The side already has its slot here, so leaving early only keeps it out of split_,
            // not out of rows().
            if (!split || !plain) continue;
            const auto account = tax::ClassifyAccount(*plain);
            if (account == tax::AccountClass::Other) continue;
            const auto rate = tax::NettingRate(account, g.text(row, sides[s].taxClass));
            if (rate) split_.push_back({row, sides[s].side, *plain, *rate});
        }
        // Once per row, even when both sides hold a code.
        if (gathered) convertAhead(row);
    }

    // Each group's start is the count of the groups before it; rows keep their journal order.
    const auto groups = static_cast<std::size_t>(slots_) * 2;
    // Position row * 2 + side gives both parts back: row 3's credit is at 7, so with slot 4 its
    // group is 4 * 2 + 1 = 9, and 7 / 2 is row 3 again.
    auto groupOf = [&sideSlots](std::size_t at) { return static_cast<std::size_t>(sideSlots[at]) * 2 + at % 2; };
    groupStart_.assign(groups + 1, 0);
    for (std::size_t at = 0; at < sideSlots.size(); ++at)
        if (sideSlots[at] >= 0) ++groupStart_[groupOf(at) + 1];
    // Counts were stored one place up, so the running sum makes them starts: groups of 2, 0 and 3
    // rows go from 0, 2, 0, 3 to 0, 2, 2, 5.
    for (std::size_t group = 0; group < groups; ++group) groupStart_[group + 1] += groupStart_[group];
    groupRows_.resize(static_cast<std::size_t>(groupStart_[groups]));
    // A separate copy advances as rows are placed, because rows() needs the starts unchanged.
    std::vector<int> next(groupStart_.begin(), groupStart_.end() - 1);
    for (std::size_t at = 0; at < sideSlots.size(); ++at)
        if (sideSlots[at] >= 0) groupRows_[static_cast<std::size_t>(next[groupOf(at)]++)] = static_cast<int>(at / 2);
}

void JournalIndex::convertAhead(int row) {
    auto& cells = cells_[static_cast<std::size_t>(row)];
    if (const auto amount = ReadDouble(journal_.table.text(row, journal_.layout.amount))) {
        cells.amount = *amount;
        cells.read |= kAmountRead;
    }
    if (const auto date = ReadInt16(journal_.table.text(row, journal_.layout.date))) {
        cells.wholeDate = *date;
        cells.read |= kWholeDateRead;
    }
}

int JournalIndex::slotOf(std::string_view code) const {
    // A table entry still at -1 already means that no row holds the code.
    if (const auto plain = tax::PlainCode(code); plain && *plain < kTableCodes) return slotByCode_[*plain];
    const auto it = otherCodes_.find(code);
    return it == otherCodes_.end() ? -1 : it->second;
}

std::span<const int> JournalIndex::rows(std::string_view code, EntrySide side) const {
    if (code.empty()) return {};
    const int slot = slotOf(code);
    if (slot < 0) return {};
    const auto group = static_cast<std::size_t>(slot) * 2 + (side == EntrySide::Debit ? 0 : 1);
    const auto begin = static_cast<std::size_t>(groupStart_[group]);
    return std::span<const int>(groupRows_).subspan(begin, static_cast<std::size_t>(groupStart_[group + 1]) - begin);
}

double JournalIndex::readAmount(int row) const {
    auto& cells = cells_[static_cast<std::size_t>(row)];
    cells.amount = JournalAmount(journal_.table.text(row, journal_.layout.amount), row);
    // Set only after the conversion has returned: when it throws, the flag stays clear and the
    // next call fails again instead of yielding 0.
    cells.read |= kAmountRead;
    return cells.amount;
}

namespace {

// A row's date read, a failure naming the row.
template <class Value>
Value ConvertDate(const JournalView& journal, int row, std::optional<Value> (*read)(std::string_view)) {
    const auto& text = journal.table.text(row, journal.layout.date);
    if (const auto date = read(text)) return *date;
    // Never returns, so the function needs no value here. The row number serves as the voucher
    // number.
    DateFailure(text, row);
}

}  // namespace

double JournalIndex::readRealDate(int row) const {
    const double date = ConvertDate(journal_, row, ReadDouble);
    // Sized at the first real-date read that succeeds, to match cells_, so indexes used only with
    // whole-number dates never pay for it.
    if (realDates_.empty()) realDates_.resize(cells_.size());
    realDates_[static_cast<std::size_t>(row)] = date;
    cells_[static_cast<std::size_t>(row)].read |= kRealDateRead;
    return date;
}

std::int16_t JournalIndex::readWholeDate(int row) const {
    auto& cells = cells_[static_cast<std::size_t>(row)];
    cells.wholeDate = ConvertDate(journal_, row, ReadInt16);
    cells.read |= kWholeDateRead;
    return cells.wholeDate;
}

}  // namespace qurel::books
