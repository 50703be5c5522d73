#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"
#include "books/numbers.h"
#include "fixtures.h"
#include "statements/by_month/quarters.h"
#include "books/engine/income_statement.h"

namespace qurel::statements {
namespace {

using testing::Entry;

// The tables of the two half-year screens of the no-tax edition with the standard codes, as a load
// leaves them.
struct Screens {
    CellTable firstHalf = Half();
    CellTable secondHalf = Half();

    static CellTable Half() {
        CellTable grid(books::kStatementLineCount + 1, 8);
        for (int line = 1; line <= books::kStatementLineCount; ++line)
            grid.setText(line, 0, std::to_string(690 + 10 * line));
        return grid;
    }
    CellTable& of(const Quarter& quarter) { return quarter.half == Half::First ? firstHalf : secondHalf; }
    // The cell of a line in a month (1 to 12) on the screen that shows the month.
    const std::string& cell(int line, int month) const {
        return (month <= 6 ? firstHalf : secondHalf).text(line, MonthGridColumn(books::Edition::NoTax, month));
    }
    std::int32_t amount(int line, int month) const { return books::ToInt32(cell(line, month)); }
};

const QuarterButton& ButtonOf(int quarter, int which) {
    int seen = 0;
    for (const auto& button : QuarterButtonTable())
        if (button.edition == books::Edition::NoTax && button.quarter == quarter && seen++ == which) return button;
    throw ProgramError("no such button");
}

// Presses button `which` (0: lines 1 to 24, 1: lines 25 to 43) of the quarter.
void Press(const CellTable& journalGrid, Screens& screens, int quarter, int which) {
    const auto& button = ButtonOf(quarter, which);
    const auto& q = QuarterOf(books::Edition::NoTax, quarter);
    ComputeQuarterLines(testing::IndexOf(journalGrid, books::Edition::NoTax), q, {screens.of(q), &screens.firstHalf},
                        button.firstLine, button.lastLine, nullptr);
}

void PressAll(const CellTable& journal, Screens& screens) {
    for (int quarter = 1; quarter <= 4; ++quarter)
        for (int which = 0; which < 2; ++which) Press(journal, screens, quarter, which);
}

Entry At(std::string date, std::string debit, std::string credit, std::string amount) {
    Entry entry{std::move(debit), std::move(credit), std::move(amount)};
    entry.date = std::move(date);
    return entry;
}

std::vector<std::string> MonthsOf(const Screens& screens, int line) {
    std::vector<std::string> out;
    for (int month = 1; month <= 12; ++month) out.push_back(screens.cell(line, month));
    return out;
}

// ---- the tables --------------------------------------------------------------------------------

// Both editions compute their quarters alike; the tax edition's month columns start one column later
// (after the hidden class column) and its screens are Form34 and Form35.
TEST(QuarterTable, WhatEachQuarterChanges) {
    struct Case {
        int quarter;
        Half half;
        std::array<int, 3> columns;  // in the no-tax edition
        FirstMonthRule firstMonth;
        books::Arithmetic grossProfit;
    };
    const Case cases[] = {
        {.quarter = 1, .half = Half::First, .columns = {2, 3, 4}, .firstMonth = FirstMonthRule::Nothing,
         .grossProfit = books::Arithmetic::Checked32},
        {.quarter = 2, .half = Half::First, .columns = {5, 6, 7}, .firstMonth = FirstMonthRule::OwnEarlierCells,
         .grossProfit = books::Arithmetic::DoubleUnlimited},
        {.quarter = 3, .half = Half::Second, .columns = {2, 3, 4}, .firstMonth = FirstMonthRule::FirstHalfCells,
         .grossProfit = books::Arithmetic::DoubleUnlimited},
        {.quarter = 4, .half = Half::Second, .columns = {5, 6, 7}, .firstMonth = FirstMonthRule::OpeningCumulative,
         .grossProfit = books::Arithmetic::DoubleUnlimited},
    };
    struct EditionCase {
        books::Edition edition;
        int columnShift;
        const char *firstHalf, *secondHalf;
    };
    const EditionCase editions[] = {
        {.edition = books::Edition::NoTax, .columnShift = 0, .firstHalf = "Form8", .secondHalf = "Form17"},
        {.edition = books::Edition::Tax, .columnShift = 1, .firstHalf = "Form34", .secondHalf = "Form35"},
    };
    for (const auto& e : editions)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e.firstHalf) + " quarter " + std::to_string(c.quarter));
            const auto& q = QuarterOf(e.edition, c.quarter);
            EXPECT_EQ(q.half, c.half);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(MonthGridColumn(e.edition, q.months[k]), c.columns[k] + e.columnShift);
            EXPECT_EQ(q.firstMonth, c.firstMonth);
            EXPECT_EQ(q.grossProfit, c.grossProfit);
            EXPECT_EQ(QuarterScreen(q), c.half == Half::First ? e.firstHalf : e.secondHalf);
            if (c.quarter == 4) {
                EXPECT_EQ(q.openingBound, 931);
            }
        }
}

TEST(QuarterTable, ButtonsAndDerivedLines) {
    auto buttonsOf = [](books::Edition edition) {
        std::vector<std::string> buttons;
        for (const auto& b : QuarterButtonTable())
            if (b.edition == edition)
                buttons.push_back(std::to_string(b.quarter) + b.button + ":" + std::to_string(b.firstLine) + "-" +
                                  std::to_string(b.lastLine));
        return buttons;
    };
    EXPECT_EQ(buttonsOf(books::Edition::NoTax),
              (std::vector<std::string>{"1Command1:1-24", "1Command6:25-43", "2Command4:1-24", "2Command7:25-43",
                                        "3Command1:1-24", "3Command3:25-43", "4Command5:1-24", "4Command9:25-43"}));
    // The tax edition splits its quarters at other lines, the fourth into three buttons.
    EXPECT_EQ(buttonsOf(books::Edition::Tax),
              (std::vector<std::string>{"1Command1:1-22", "1Command2:23-43", "2Command3:1-20", "2Command4:21-43",
                                        "3Command1:1-20", "3Command2:21-43", "4Command3:1-18", "4Command4:19-37",
                                        "4Command7:38-43"}));
    // The quarters' recipes: line 33 is rounded once in every quarter, line 7 is limited to 32 bits in
    // the first quarter only, line 32 is written once; no derived line reads a line below it.
    for (books::Edition edition : {books::Edition::NoTax, books::Edition::Tax})
        for (int quarter = 1; quarter <= 4; ++quarter) {
            const auto& recipe = QuarterRecipe(QuarterOf(edition, quarter));
            std::vector<int> lines;
            for (int line = 1; line <= books::kLastComputedLine; ++line) {
                const auto& derived = recipe.line(line);
                if (derived.kind != books::LineKind::Derived) continue;
                lines.push_back(line);
                for (const auto& term : derived.terms) EXPECT_LT(term.line, line);
            }
            EXPECT_EQ(lines, (std::vector<int>{4, 6, 7, 32, 33, 37, 42, 43}));
            EXPECT_EQ(recipe.line(33).arithmetic, books::Arithmetic::DoubleRounded);
            EXPECT_EQ(recipe.line(7).arithmetic,
                      quarter == 1 ? books::Arithmetic::Checked32 : books::Arithmetic::DoubleUnlimited);
            EXPECT_EQ(recipe.line(32).writes, books::CellWrites::Once);
        }
}

// ---- the year ----------------------------------------------------------------------------------

// A busy journal over every account of the statement and a few others, dated over the whole year.
CellTable BusyJournal() {
    std::vector<Entry> entries;
    unsigned seed = 7;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    const std::vector<std::string> others = {"100", "150", "410", "610"};
    for (int i = 0; i < 400; ++i) {
        const int line = 1 + static_cast<int>(next() % 43);
        const std::string code = std::to_string(690 + 10 * line);
        const std::string other = others[next() % others.size()];
        const int month = 1 + static_cast<int>(next() % 12);
        const int day = 1 + static_cast<int>(next() % 31);
        const std::string amount = books::AmountText(static_cast<std::int64_t>(next() % 500000) - 50000);
        if (next() % 3 == 0)
            entries.push_back(At(std::to_string(month * 100 + day), other, code, amount));
        else
            entries.push_back(At(std::to_string(month * 100 + day), code, other, amount));
    }
    return testing::Journal(books::Edition::NoTax, entries, 20);
}

// A summed line's amount for the year up to a bound: its account's side totals by the line's sign.
std::int32_t Cumulative(const books::JournalIndex& journal, int line, int bound) {
    return books::SummedLineValue(books::StatementLineOf(line).sign,
                                  books::IndexedAccountSums(journal, std::to_string(690 + 10 * line),
                                                            books::DateBound{bound}, nullptr));
}

TEST(MonthByMonth, EveryMonthIsTheDifferenceOfTwoYearToDateAmounts) {
    const auto journal = BusyJournal();
    Screens screens;
    PressAll(journal, screens);
    const auto index = testing::IndexOf(journal, books::Edition::NoTax);
    for (int line = 1; line <= kLastMonthByMonthLine; ++line) {
        if (books::StatementLineOf(line).kind != books::LineKind::Summed) continue;
        SCOPED_TRACE(line);
        std::int32_t firstHalf = 0;
        for (int month = 1; month <= 12; ++month) {
            const int before = month == 1 ? 0 : Cumulative(index, line, books::MonthEndBound(month - 1));
            EXPECT_EQ(screens.amount(line, month), Cumulative(index, line, books::MonthEndBound(month)) - before)
                << month;
            if (month <= 6) firstHalf += screens.amount(line, month);
        }
        EXPECT_EQ(firstHalf, Cumulative(index, line, books::MonthEndBound(6)));
    }
    // The derived lines add up as their cells show them, in every month.
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        auto a = [&](int line) { return screens.amount(line, month); };
        std::int32_t expenses = 0;
        for (int line = 8; line <= 31; ++line) expenses += a(line);
        EXPECT_EQ(a(4), a(3) + a(2));
        EXPECT_EQ(a(6), a(4) - a(5));
        EXPECT_EQ(a(7), a(1) - a(6));
        EXPECT_EQ(a(32), expenses);
        EXPECT_EQ(a(33), a(7) - a(32));
        EXPECT_EQ(a(37), a(34) + a(35) + a(36));
        EXPECT_EQ(a(42), a(38) + a(39) + a(40) + a(41));
        EXPECT_EQ(a(43), a(37) + a(33) - a(42));
        EXPECT_EQ(screens.cell(44, month), "");
        EXPECT_EQ(screens.cell(45, month), "");
    }
}

TEST(MonthByMonth, MonthLimitsAndTheOctoberPass) {
    // 810 on the last day of each month and the first of the next; 915 and 1232 count in no month of
    // the fourth quarter (915 is September's).
    std::vector<Entry> entries;
    const char* dates[] = {"131", "201", "229", "331", "401", "431", "630", "631", "731", "801",
                           "915", "930", "931", "1031", "1130", "1231", "1232"};
    int amount = 1;
    for (const char* date : dates) entries.push_back(At(date, "810", "100", std::to_string(amount++)));
    const auto journal = testing::Journal(books::Edition::NoTax, entries);
    Screens screens;
    PressAll(journal, screens);
    // January 1, February 2+3, March 4, April 5, May 6 (431), June 7, July 8 (631) + 9, August 10,
    // September 11+12, October 13 (931) + 14, November 15, December 16.
    EXPECT_EQ(MonthsOf(screens, 12), (std::vector<std::string>{"1", "5", "4", "5", "6", "7", "17", "10", "23", "27",
                                                               "15", "16"}));
}

TEST(MonthByMonth, FractionsRoundAtEveryAddition) {
    const auto journal =
        testing::Journal(books::Edition::NoTax, {At("1001", "860", "100", "0.5"), At("1002", "860", "100", "0.5"),
                                                 At("1003", "850", "100", "1.5"), At("1004", "850", "100", "1.5")});
    Screens screens;
    Press(journal, screens, 4, 0);
    EXPECT_EQ(screens.cell(17, 10), "0");
    EXPECT_EQ(screens.cell(16, 10), "4");
}

// ---- the deviations ----------------------------------------------------------------------------

TEST(MonthByMonth, LineSevenIsLimitedTo32BitsInTheFirstQuarterOnly) {
    // Sales of 2,000,000,000 and a closing stock of 1,000,000,000 in one month: line 6 is
    // -1,000,000,000 and line 7 3,000,000,000.
    const std::vector<Entry> january = {At("110", "100", "700", "2,000,000,000"), At("120", "170", "740", "1,000,000,000")};
    {
        const auto journal = testing::Journal(books::Edition::NoTax, january);
        Screens screens;
        EXPECT_THROW(Press(journal, screens, 1, 0), Failure);
        EXPECT_EQ(screens.cell(6, 3), "0");  // March of line 6 was written, line 7 was not
        EXPECT_EQ(screens.cell(6, 1), "-1,000,000,000");
        EXPECT_EQ(screens.cell(7, 1), "");
    }
    for (const char* date : {"510", "1110"}) {
        SCOPED_TRACE(date);
        std::vector<Entry> entries = january;
        for (auto& entry : entries) entry.date = date;
        const auto journal = testing::Journal(books::Edition::NoTax, entries);
        Screens screens;
        Press(journal, screens, 1, 0);
        Press(journal, screens, 1, 1);
        Press(journal, screens, 2, 0);
        const int month = date[0] == '5' ? 5 : 11;
        if (month == 11) Press(journal, screens, 4, 0);
        EXPECT_EQ(screens.cell(7, month), "3,000,000,000");
        // Line 33 is rounded into 32 bits: the second button stops there, after line 32 of all three
        // months.
        EXPECT_THROW(Press(journal, screens, month == 5 ? 2 : 4, 1), Failure);
        EXPECT_EQ(screens.cell(32, month + 1), "0");
        EXPECT_EQ(screens.cell(33, month - 1), "0");
        EXPECT_EQ(screens.cell(33, month), "");
    }
}

TEST(MonthByMonth, LineThirtyThreeIsOneRoundedDifference) {
    // Line 7 as it stands (2.5, which no press writes) less line 32 (1): 1.5 rounds to 2, where a
    // difference of whole numbers would give 1.
    const auto journal = testing::Journal(books::Edition::NoTax, {At("110", "770", "100", "1")});
    Screens screens;
    Press(journal, screens, 1, 0);
    screens.firstHalf.setText(7, 2, "2.5");
    Press(journal, screens, 1, 1);
    EXPECT_EQ(screens.cell(32, 1), "1");
    EXPECT_EQ(screens.cell(33, 1), "2");
    EXPECT_EQ(screens.cell(43, 1), "2");
}

// ---- the order of the buttons ------------------------------------------------------------------

TEST(MonthByMonth, ButtonsPressedOutOfOrder) {
    const auto journal = testing::Journal(
        books::Edition::NoTax,
        {At("110", "100", "700", "5,000"), At("715", "940", "100", "20,000"), At("1015", "100", "700", "7,000")});
    {
        // The fourth quarter reads no earlier quarter.
        Screens screens;
        Press(journal, screens, 4, 0);
        Press(journal, screens, 4, 1);
        EXPECT_EQ(screens.cell(1, 10), "7,000");
        EXPECT_EQ(screens.cell(43, 10), "7,000");
    }
    {
        // A second button before its first: lines 25 to 31 of its three months, then the empty line 8.
        Screens screens;
        EXPECT_THROW(Press(journal, screens, 1, 1), Failure);
        EXPECT_EQ(screens.cell(31, 3), "0");
        EXPECT_EQ(screens.cell(32, 1), "");
        // The second quarter before the first: line 1's April fails before anything is written.
        EXPECT_THROW(Press(journal, screens, 2, 0), Failure);
        EXPECT_EQ(screens.cell(1, 4), "");
    }
    {
        // The third quarter's first button needs only the first buttons of quarters 1 and 2.
        Screens screens;
        Press(journal, screens, 1, 0);
        Press(journal, screens, 2, 0);
        Press(journal, screens, 3, 0);
        EXPECT_EQ(screens.cell(1, 7), "0");
        EXPECT_EQ(screens.cell(24, 9), "0");
        // Its second button then stops at line 25's July: line 25's first-half cells are empty.
        EXPECT_THROW(Press(journal, screens, 3, 1), Failure);
        EXPECT_EQ(screens.cell(25, 7), "");
        Press(journal, screens, 1, 1);
        Press(journal, screens, 2, 1);
        Press(journal, screens, 3, 1);
        EXPECT_EQ(screens.cell(25, 7), "20,000");
        EXPECT_EQ(screens.cell(43, 7), "-20,000");
    }
}

TEST(MonthByMonth, AFirstMonthSubtractsEarlierCellsAsTheyStand) {
    auto journal = testing::Journal(books::Edition::NoTax, {At("110", "100", "700", "5,000")}, 3);
    Screens screens;
    PressAll(journal, screens);
    EXPECT_EQ(MonthsOf(screens, 1), (std::vector<std::string>{"5,000", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                              "0", "0"}));
    // A January entry posted after the first quarter: April takes it in, and July takes in one
    // posted after the second quarter; October, from the journal alone, does not.
    const auto& j = books::JournalLayoutOf(books::Edition::NoTax);
    auto post = [&](int row, const char* date, const char* amount) {
        journal.setText(row, j.date, date);
        journal.setText(row, j.debitCode, "100");
        journal.setText(row, j.creditCode, "700");
        journal.setText(row, j.amount, amount);
    };
    post(2, "120", "300");
    Press(journal, screens, 2, 0);
    EXPECT_EQ(screens.cell(1, 4), "300");
    post(3, "125", "40");
    for (int quarter = 3; quarter <= 4; ++quarter) Press(journal, screens, quarter, 0);
    EXPECT_EQ(screens.cell(1, 7), "40");
    EXPECT_EQ(screens.cell(1, 10), "0");
    // A first-half cell that shows a negative amount raises July.
    screens.firstHalf.setText(1, 2, "-1,500");
    Press(journal, screens, 3, 0);
    EXPECT_EQ(screens.cell(1, 7), "6,540");
}

// ---- failures ----------------------------------------------------------------------------------

TEST(MonthByMonth, AFailureKeepsWhatWasWritten) {
    // A bad amount on line 14 dated in February: lines 1 to 13 and line 14's January are written,
    // the rest keeps its old text. A bad date fails at the line's first month.
    Screens screens;
    for (int line = 1; line <= 24; ++line)
        for (int col = 2; col <= 4; ++col) screens.firstHalf.setText(line, col, "old");
    const auto journal =
        testing::Journal(books::Edition::NoTax,
                         {At("110", "100", "700", "5,000"), At("215", "830", "100", "x"), At("", "100", "330", "1")});
    EXPECT_THROW(Press(journal, screens, 1, 0), Failure);
    EXPECT_EQ(screens.cell(13, 3), "0");
    EXPECT_EQ(screens.cell(14, 1), "0");
    EXPECT_EQ(screens.cell(14, 2), "old");
    EXPECT_EQ(screens.cell(24, 1), "old");

    // The row without a date names 100 and 330, which no line of the statement takes: harmless. On
    // line 1's code it fails line 1's January.
    const auto badDate = testing::Journal(books::Edition::NoTax, {At("", "100", "700", "1")});
    Screens fresh;
    EXPECT_THROW(Press(badDate, fresh, 4, 0), Failure);
    EXPECT_EQ(fresh.cell(1, 10), "");
}

TEST(MonthByMonth, AnEmptyCodeMatchesNoJournalRow) {
    // Line 30's code cell empty: the journal's rows never posted have empty codes and dates, yet the
    // line shows 0 in every month.
    const auto journal = testing::Journal(books::Edition::NoTax, {At("110", "990", "100", "3,000")}, 10);
    Screens screens;
    screens.firstHalf.setText(30, 0, "");
    screens.secondHalf.setText(30, 0, "");
    PressAll(journal, screens);
    for (const auto& cell : MonthsOf(screens, 30)) EXPECT_EQ(cell, "0");
    EXPECT_EQ(screens.cell(32, 1), "0");
}

TEST(MonthByMonth, ARegistryCodeIsMatchedAsText) {
    // A journal code "0700" or " 700" is not 700; the same code on both sides nets to zero.
    const auto journal =
        testing::Journal(books::Edition::NoTax, {At("110", "100", "0700", "5"), At("110", "100", " 700", "6"),
                                                 At("110", "850", "850", "7"), At("110", "100", "700", "8")});
    Screens screens;
    Press(journal, screens, 1, 0);
    EXPECT_EQ(screens.cell(1, 1), "8");
    EXPECT_EQ(screens.cell(16, 1), "0");
}

}  // namespace
}  // namespace qurel::statements
