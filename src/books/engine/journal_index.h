#pragma once
// The journal index: one pass over the journal that walks rows 1 to last once and gathers, in journal
// order, the rows of every code text that the journal holds: for each text, the rows whose debit or
// credit code cell holds exactly that text (no trimming, no numeric reading: "0700" and " 700" are not
// "700"; an empty code names no account and matches nothing). In the tax edition it also gathers every
// side that the tax rule splits, for the suspense accounts' tax parts. It is the index of a version of
// the journal, which the books hold for every computation over that version (Books::journalIndex).
//
// The pass never fails. It converts the amount and the whole-number date of every row it gathers while
// the row is at hand, and keeps what converts; a cell that does not convert is left as it is. A sum
// takes a row's numbers from there (or converts the cell then: a date read as a double, a cell the pass
// left), so each is converted once per index, and a bad cell fails (Failure naming the voucher) at the
// first line or row whose sum reaches it, exactly where a scan of the whole journal for that line would
// have failed. So a computation abandoned at a line keeps the cells written before it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "books/journal_view.h"
#include "books/tax_rule.h"

namespace qurel::books {


// How a bounded sum reads an entry's date. Whole16: the date text as a signed 16-bit whole number
// (ToInt16), which must hold, counting below the limit; Real: the text as a double, counting when it is
// at most limit - 1, so that a date beyond 16 bits simply is or is not below the bound. For every date
// from -32,768 to 32,767 both select the same entries.
enum class DateTest { Whole16, Real };

// Entries dated before `limit` count (a month-end bound: 132 counts January). The period has no lower
// limit.
struct DateBound {
    int limit;
    DateTest test = DateTest::Whole16;
    friend bool operator==(const DateBound&, const DateBound&) = default;
};
// No bound: the whole year, every row whatever its date (the annual statements).
using Period = std::optional<DateBound>;

class JournalIndex {
public:
    // A side that the tax rule splits (tax edition): its row, side, plain code and netting rate.
    struct SplitSide {
        int row;
        EntrySide side;
        int code;
        tax::Rate rate;
    };

    // The one pass over every code text that the journal holds, with the split sides in the tax edition
    // (in row order, debit before credit): an index that any computation over the journal can read.
    explicit JournalIndex(const JournalView& journal);

    const JournalView& journal() const { return journal_; }

    // The rows, ascending, whose code cell of the side is exactly `code`; the empty code and a code that
    // no row holds have none.
    std::span<const int> rows(std::string_view code, EntrySide side) const;
    const std::vector<SplitSide>& splitSides() const { return split_; }

    // The row's amount as a number (JournalAmount), converted on the first call. Inline, as is
    // the date test: every sum asks them of every row it reaches, mostly of rows already converted.
    double amount(int row) const {
        const auto& cells = cells_[static_cast<std::size_t>(row)];
        return cells.read & kAmountRead ? cells.amount : readAmount(row);
    }
    // Whether the row's date passes the bound: below its limit as a whole number, or as a double at
    // most the limit less one (DateTest::Real), the date converted once per test; a date that does not
    // convert fails, naming the row ("仕訳NO n の日付が正しくありません").
    bool within(const DateBound& bound, int row) const {
        const auto& cells = cells_[static_cast<std::size_t>(row)];
        if (bound.test == DateTest::Real)
            return (cells.read & kRealDateRead ? realDates_[static_cast<std::size_t>(row)] : readRealDate(row)) <=
                   bound.limit - 1;
        return (cells.read & kWholeDateRead ? cells.wholeDate : readWholeDate(row)) < bound.limit;
    }
    bool within(const Period& period, int row) const { return !period || within(*period, row); }

private:
    // The slot of a code text, -1 for a text that no row holds.
    int slotOf(std::string_view code) const;
    // The pass's conversion of a gathered row (one walk through the journal's memory instead of one
    // per sum); a cell that does not convert stays unread, so the sum that reaches it fails there.
    void convertAhead(int row);
    // The first conversions of a row's cells, kept in cells_.
    double readAmount(int row) const;
    double readRealDate(int row) const;
    std::int16_t readWholeDate(int row) const;

    JournalView journal_;
    // Plain codes below kTableCodes find their slot by value; every other text by the map.
    static constexpr int kTableCodes = 4096;
    std::vector<int> slotByCode_;
    std::map<std::string, int, std::less<>> otherCodes_;
    int slots_ = 0;
    // The gathered rows of every slot and side in one vector, group by group: group slot * 2 + side
    // (side 0 the debit) holds groupRows_[groupStart_[group]] up to groupRows_[groupStart_[group + 1]],
    // ascending. One vector instead of one per group: the pass allocates once.
    std::vector<int> groupRows_;
    std::vector<int> groupStart_;  // one per group, and the end of the last
    std::vector<SplitSide> split_;

    // Each row's amount and whole-number date, converted on first use (the flags say which are), and
    // its date as a double, which few passes read (made at the first of them).
    struct RowCells {
        double amount = 0;
        std::int16_t wholeDate = 0;
        std::uint8_t read = 0;  // kAmountRead | kWholeDateRead | kRealDateRead
    };
    static constexpr std::uint8_t kAmountRead = 1, kWholeDateRead = 2, kRealDateRead = 4;
    mutable std::vector<RowCells> cells_;
    mutable std::vector<double> realDates_;
};

}  // namespace qurel::books
