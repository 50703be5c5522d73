// The tax edition's month-by-month statement on its two screens, pressed as a user presses them: every
// month's cell is the difference of two year-to-date statements, each button reads and checks both
// rate files before it writes a cell, a layout line without a code counts nothing, and a quarter's
// first month subtracts the earlier cells as they stand.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "books/journal_layout.h"
#include "books/numbers.h"
#include "books/table_file.h"
#include "statements/by_month/quarters.h"
#include "statements/monthly/forms.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

constexpr int kJournalRows = 6000;
constexpr int kLastLine = 43;

// A button on its screen.
struct Press {
    std::string form;
    std::string button;
};

// The edition's buttons in the order a user presses them, the quarter table's.
std::vector<Press> InOrder() {
    std::vector<Press> presses;
    for (const auto& b : statements::QuarterButtonTable())
        if (b.edition == books::Edition::Tax)
            presses.push_back(
                {statements::QuarterScreen(statements::QuarterOf(books::Edition::Tax, b.quarter)), b.button});
    return presses;
}

struct JournalRow {
    std::string date, debit, debitClass, credit, creditClass, amount;
};

class TaxMonthByMonth : public SystemTest {
protected:
    void SetUp() override {
        std::string layout;
        for (int line = 1; line <= 45; ++line)
            layout += std::to_string(690 + 10 * line) + "\tline " + std::to_string(line) + "\t課税\t\r\n";
        WriteCp932(dir_ / "data03sa2.txt", layout);
        setRates("10", "8");
    }

    void setRates(const std::string& standard, const std::string& reduced) {
        WriteCp932(dir_ / "data03zei.txt", standard + "\r\n");
        WriteCp932(dir_ / "data03zei2.txt", reduced + "\r\n");
    }

    void writeJournal(const std::vector<JournalRow>& rows) {
        const auto& c = books::JournalLayoutOf(books::Edition::Tax);
        CellTable journal(kJournalRows, 10);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const auto& r = rows[i];
            journal.setText(row, 0, std::to_string(row));
            journal.setText(row, c.date, r.date);
            journal.setText(row, c.debitCode, r.debit);
            journal.setText(row, c.debitClass, r.debitClass);
            journal.setText(row, c.creditCode, r.credit);
            journal.setText(row, c.creditClass, r.creditClass);
            journal.setText(row, c.amount, r.amount);
        }
        books::SaveTableToFile(dir_ / "data03ca2.txt", journal);
    }

    // The statements menu loads the journal; its month-by-month button opens the first half.
    void openFirstHalf() {
        system.form("Form19").button("Command6").click();
        system.form("Form29").button("Command3").click();
        ASSERT_TRUE(system.form("Form34").visible());
    }
    void press(const Press& p) { system.form(p.form).button(p.button).click(); }
    void pressAll() {
        for (const auto& p : InOrder()) {
            if (p.form == "Form35" && !system.form("Form35").visible())
                system.form("Form34").button("Command5").click();
            press(p);
        }
    }

    // Month m's cell (1 to 12) of line n as a number.
    std::int32_t cell(int line, int month) {
        const char* form = month <= 6 ? "Form34" : "Form35";
        return books::ToInt32(grid(form).text(line, 3 + (month - 1) % 6));
    }
    std::vector<std::string> allMonthCells() {
        std::vector<std::string> out;
        for (const char* form : {"Form34", "Form35"})
            for (int line = 1; line <= 45; ++line)
                for (int col = 3; col <= 8; ++col) out.push_back(grid(form).text(line, col));
        return out;
    }
};

// A busy journal: every line's account and a few others, every class text (one misspelt), dates at and
// around every bound, negative amounts and amounts with a half yen after netting.
std::vector<JournalRow> BusyJournal(unsigned seed, int entries) {
    std::mt19937 random(seed);
    std::vector<std::string> codes = {"100", "150", "170", "410", "260", "460"};
    for (int line = 1; line <= 41; ++line) codes.push_back(std::to_string(690 + 10 * line));
    const char* const classes[] = {"課税", "軽課税", "非課税", "免税", "不課税", "", "課税 "};
    std::vector<int> dates = {0, 101, 131, 132, 229, 230, 331, 332, 430, 431, 532, 631, 731, 732, 831,
                              832, 930, 931, 1031, 1032, 1130, 1131, 1231, 1232, 1300};
    for (int month = 1; month <= 12; ++month)
        for (int day : {1, 10, 20, 28}) dates.push_back(month * 100 + day);
    std::vector<JournalRow> rows;
    for (int i = 0; i < entries; ++i) {
        JournalRow r;
        r.date = std::to_string(dates[random() % dates.size()]);
        r.debit = codes[random() % codes.size()];
        r.credit = codes[random() % codes.size()];
        r.debitClass = classes[random() % std::size(classes)];
        r.creditClass = classes[random() % std::size(classes)];
        const int amount = static_cast<int>(random() % 200000) - 20000;
        r.amount = books::AmountText(amount == 0 ? 105 : amount);
        rows.push_back(r);
    }
    return rows;
}

// Each month's cell of lines 1 to 43 is the monthly income statement to the month's end less the one to
// the previous month's end (both screens end February at 230).
TEST_F(TaxMonthByMonth, EveryMonthIsTheDifferenceOfTwoYearToDateStatements) {
    const auto rows = BusyJournal(2026, 1500);
    writeJournal(rows);
    openFirstHalf();
    pressAll();
    ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;

    std::string balanceSheet;
    for (int row = 1; row <= 25; ++row)
        balanceSheet += std::to_string(90 + 10 * row) + "\t\t\t\t" + std::to_string(390 + 10 * row) + "\t\t\t\r\n";
    WriteCp932(dir_ / "data03ba2.txt", balanceSheet);
    system.form("Form29").button("Command2").click();
    std::vector<std::array<std::int32_t, kLastLine + 1>> toDate;
    for (int month = 1; month <= 12; ++month) {
        system.form("Form32").button(statements::MonthlyIncomeStatementButton(month)).click();
        std::array<std::int32_t, kLastLine + 1> values{};
        for (int line = 1; line <= kLastLine; ++line) values[line] = books::ToInt32(grid("Form32").text(line, 3));
        toDate.push_back(values);
    }
    ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;
    for (int month = 1; month <= 12; ++month)
        for (int line = 1; line <= kLastLine; ++line) {
            const std::int32_t before = month == 1 ? 0 : toDate[month - 2][line];
            EXPECT_EQ(cell(line, month), toDate[month - 1][line] - before) << "line " << line << ", month " << month;
        }
    for (const char* form : {"Form34", "Form35"})
        for (int col = 3; col <= 8; ++col) {
            EXPECT_EQ(grid(form).text(44, col), "") << form;
            EXPECT_EQ(grid(form).text(45, col), "") << form;
        }
}

// Every button reads both rate files and checks them before it writes a cell: a missing, empty,
// non-numeric or negative rate stops it with a message that names the file, and no cell changes.
TEST_F(TaxMonthByMonth, EveryButtonChecksBothRatesBeforeAnyCell) {
    writeJournal({{"110", "800", "課税", "100", "不課税", "1,100"}, {"1010", "100", "不課税", "700", "軽課税", "1,080"}});
    openFirstHalf();
    pressAll();
    ASSERT_TRUE(desktop.messages.empty());
    system.form("Form35").hide();
    system.form("Form34").show();
    // Marks in every month cell, so that any write would show.
    for (const char* form : {"Form34", "Form35"})
        for (int line = 1; line <= 45; ++line)
            for (int col = 3; col <= 8; ++col) grid(form).setText(line, col, "mark");
    const auto marked = allMonthCells();

    struct BadRate {
        const char* file;
        const char* text;  // nullptr: the file is missing
    };
    const BadRate cases[] = {{"data03zei.txt", nullptr}, {"data03zei2.txt", nullptr}, {"data03zei2.txt", ""},
                             {"data03zei.txt", "十"},    {"data03zei2.txt", "-8"},   {"data03zei.txt", "-100"}};
    for (const auto& bad : cases) {
        setRates("10", "8");
        if (bad.text)
            WriteCp932(dir_ / bad.file, std::string(bad.text) + "\r\n");
        else
            std::filesystem::remove(dir_ / bad.file);
        for (const auto& p : InOrder()) {
            SCOPED_TRACE(std::string(bad.file) + " " + (bad.text ? bad.text : "missing") + " " + p.form + "." +
                         p.button);
            desktop.messages.clear();
            press(p);
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_NE(desktop.messages[0].text.find((dir_ / bad.file).string()), std::string::npos)
                << desktop.messages[0].text;
        }
        EXPECT_EQ(allMonthCells(), marked);
    }
}

// A layout line whose code cell is empty names no account: its months read 0 whatever the journal's
// empty rows hold, and the press goes on to the lines below.
TEST_F(TaxMonthByMonth, AnEmptyCodeCellCountsNothing) {
    writeJournal({{"110", "780", "課税", "100", "不課税", "1,100"}});
    openFirstHalf();
    grid("Form34").setText(9, 0, "");
    grid("Form34").setText(10, 0, "780");
    press({"Form34", "Command1"});
    ASSERT_TRUE(desktop.messages.empty());
    EXPECT_EQ(grid("Form34").text(9, 3), "0");
    EXPECT_EQ(grid("Form34").text(10, 3), "1,000");
    EXPECT_EQ(grid("Form34").text(22, 5), "0");
}

// April subtracts the January to March cells of its own screen, and July the six cells of the first
// half, as they stand when the button is pressed: a changed cell moves the first month of the next
// quarter, never the months after it.
TEST_F(TaxMonthByMonth, AQuartersFirstMonthSubtractsTheEarlierCellsAsTheyStand) {
    writeJournal({{"110", "800", "課税", "100", "不課税", "1,100"}, {"520", "800", "軽課税", "100", "不課税", "1,080"},
                  {"715", "800", "非課税", "100", "不課税", "500"}});
    openFirstHalf();
    press({"Form34", "Command1"});
    grid("Form34").setText(11, 4, "250");  // February of line 11
    press({"Form34", "Command3"});
    EXPECT_EQ(grid("Form34").text(11, 6), "-250");
    EXPECT_EQ(grid("Form34").text(11, 7), "1,000");
    EXPECT_EQ(grid("Form34").text(11, 8), "0");

    system.form("Form34").button("Command5").click();
    grid("Form34").setText(11, 8, "-1,000");  // June of line 11
    press({"Form35", "Command1"});
    // 2,500 to the end of July less 1,000 + 250 - 250 + 1,000 - 1,000.
    EXPECT_EQ(grid("Form35").text(11, 3), "1,500");
    EXPECT_EQ(grid("Form35").text(11, 4), "0");
    ASSERT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace qurel::testing
