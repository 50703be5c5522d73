// The statements agree with one another as books must, on random journals of either edition pressed
// through the screens as a user presses them: every month-end balance sheet balances with the income
// its month hands over, and a line's twelve month cells of the month-by-month statement add up to
// the line of the annual income statement. The month tables, the bounds, the quarter tables and the
// hand-overs are the program's own.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "accounts/account_chart.h"
#include "accounts/registry_forms.h"
#include "books/journal_layout.h"
#include "books/numbers.h"
#include "books/table_file.h"
#include "editions.h"
#include "journal/posting.h"
#include "statements/by_month/quarters.h"
#include "books/engine/income_statement.h"
#include "statements/monthly/forms.h"
#include "statements/report_layouts.h"
#include "system_fixture.h"

namespace qurel::testing {
namespace {

using statements::ReportEditionOf;

constexpr int kEntries = 400;

// A journal as posting leaves it: chart codes on both sides, every class text (and none), amounts
// from a small return to a large sale, and dates on every month's first and last day (29 February
// included) and in between.
CellTable RandomJournal(books::Edition edition, unsigned seed) {
    const auto& cells = books::JournalLayoutOf(edition);
    CellTable journal(books::kJournalEntryRows + 1, edition == books::Edition::Tax ? 10 : 8);
    std::vector<int> dates = {229};
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            if (books::IsRealDay(month * 100 + day) &&
                (day == 1 || day % 9 == 0 || !books::IsRealDay(month * 100 + day + 1)))
                dates.push_back(month * 100 + day);
    const char* const classes[] = {"課税", "軽課税", "非課税", "免税", "不課税", ""};
    std::mt19937 random(seed);
    auto pick = [&random](std::size_t size) { return static_cast<std::size_t>(random() % size); };
    for (int row = 1; row <= kEntries; ++row) {
        journal.setText(row, cells.voucher, std::to_string(row));
        journal.setText(row, cells.date, std::to_string(dates[pick(dates.size())]));
        journal.setText(row, cells.debitCode, std::to_string(accounts::kAccountChart[pick(accounts::kChartSize)].code));
        journal.setText(row, cells.creditCode, std::to_string(accounts::kAccountChart[pick(accounts::kChartSize)].code));
        if (edition == books::Edition::Tax) {
            journal.setText(row, cells.debitClass, classes[pick(std::size(classes))]);
            journal.setText(row, cells.creditClass, classes[pick(std::size(classes))]);
        }
        journal.setText(row, cells.amount, books::AmountText(static_cast<std::int64_t>(random() % 2'000'000) - 20'000));
    }
    return journal;
}

// A program of its own on a data folder of its own: the default charts with balanced openings, the
// rates, the journal; started in the edition, on its main menu.
class Books {
public:
    Books(const std::filesystem::path& dir, const EditionCase& doors, unsigned seed)
        : doors_(doors), system_(desktop_, books::DataFolder{dir}) {
        const books::Edition e = doors.edition;
        auto balanceSheet = accounts::DefaultRegistryTable(e, accounts::Registry::BalanceSheet);
        const auto& registry = accounts::BalanceSheetRegistry(e);
        for (auto [row, col, amount] : {std::tuple{1, registry.assetOpening, "300000"}, {6, registry.assetOpening, "200000"},
                                        {1, registry.rightOpening, "100000"}, {23, registry.rightOpening, "400000"}})
            balanceSheet.setText(row, col, amount);
        books::SaveTableToFile(dir / books::files::RegistryFile(e, accounts::Registry::BalanceSheet), balanceSheet);
        auto incomeStatement = accounts::DefaultRegistryTable(e, accounts::Registry::IncomeStatement);
        books::SaveTableToFile(dir / books::files::RegistryFile(e, accounts::Registry::IncomeStatement),
                               incomeStatement);
        books::WriteOneLineFile(dir / books::files::standardRate, "10");
        books::WriteOneLineFile(dir / books::files::reducedRate, "8");
        auto journal = RandomJournal(e, seed);
        books::SaveTableToFile(dir / books::JournalRulesOf(e).journalFile, journal);

        system_.start();
        system_.form("Form1").option("Option2").click();
        press("Form1", "Command1");
        press("Form18", doors.editionButton);
    }

    const statements::ReportEdition& screens() const { return ReportEditionOf(doors_.edition); }
    void press(const std::string& form, const std::string& button) {
        ASSERT_TRUE(system_.form(form).visible()) << form << " is not shown";
        system_.form(form).button(button).click();
        ASSERT_TRUE(desktop_.messages.empty()) << form << "." << button << ": " << desktop_.messages[0].text;
    }
    void openStatementsMenu() { press(screens().mainMenu, doors_.statementsButton); }
    const ui::Grid& grid(const std::string& form) { return system_.form(form).grid(); }
    std::int32_t amount(const std::string& form, int row, int col) {
        const std::string& text = grid(form).text(row, col);
        EXPECT_FALSE(text.empty()) << form << " (" << row << ", " << col << ")";
        return text.empty() ? 0 : books::ToInt32(text);
    }
    const EditionCase& doors() const { return doors_; }

private:
    const EditionCase& doors_;
    ui::HeadlessDesktop desktop_;
    Program system_;
};

class StatementsAgree : public SystemTest, public ::testing::WithParamInterface<const EditionCase*> {
protected:
    std::unique_ptr<Books> books(unsigned seed) {
        const auto dir = dir_ / std::to_string(seed);
        std::filesystem::create_directories(dir);
        return std::make_unique<Books>(dir, *GetParam(), seed);
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, StatementsAgree, ::testing::ValuesIn(kEditions), EditionTestName);

// Each month's income statement hands its income over, and the balance sheet at that month's end
// balances: the asset total equals the total of liabilities, capital and the month's income.
TEST_P(StatementsAgree, EveryMonthEndSheetBalances) {
    for (unsigned seed : {11u, 12u, 13u}) {
        SCOPED_TRACE("journal " + std::to_string(seed));
        auto b = books(seed);
        const auto& s = b->screens();
        b->openStatementsMenu();
        b->press(b->doors().statementsMenu, "Command2");
        for (int month = 1; month <= 12; ++month) b->press(s.monthlyIncomeStatement, statements::MonthlyIncomeStatementButton(month));
        b->press(s.monthlyIncomeStatement, b->doors().monthlyNextPage);
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE("month " + std::to_string(month));
            b->press(s.monthlyBalanceSheet, statements::MonthEndBalanceSheetButton(month));
            const int totals = accounts::kTotalsRow;
            EXPECT_EQ(b->amount(s.monthlyBalanceSheet, totals, s.balanceColumns[0]),
                      b->amount(s.monthlyBalanceSheet, totals, s.balanceColumns[1]));
        }
    }
}

// The month-by-month statement, pressed quarter by quarter, splits the year without losing a yen:
// the twelve cells of every line add up to the annual income statement's line.
TEST_P(StatementsAgree, TheMonthCellsAddUpToTheYear) {
    for (unsigned seed : {21u, 22u, 23u}) {
        SCOPED_TRACE("journal " + std::to_string(seed));
        auto b = books(seed);
        const auto& s = b->screens();
        const books::Edition e = b->doors().edition;
        b->openStatementsMenu();
        b->press(b->doors().statementsMenu, "Command3");
        std::array<std::int64_t, statements::kLastMonthByMonthLine + 1> year{};
        for (int quarter = 1; quarter <= 4; ++quarter) {
            const auto& q = statements::QuarterOf(e, quarter);
            const auto& screen = statements::QuarterScreen(q);
            if (quarter == 3) b->press(s.firstHalf, b->doors().toSecondHalf);
            for (const auto& button : statements::QuarterButtonTable())
                if (button.edition == e && button.quarter == quarter) b->press(screen, button.button);
            for (int line = 1; line <= statements::kLastMonthByMonthLine; ++line)
                for (int month : q.months) year[line] += b->amount(screen, line, statements::MonthGridColumn(e, month));
        }
        b->press(s.secondHalf, b->doors().secondHalfMenuButton);
        b->openStatementsMenu();
        b->press(b->doors().statementsMenu, "Command1");
        b->press(s.annualIncomeStatement, "Command1");
        for (int line = 1; line <= statements::kLastMonthByMonthLine; ++line)
            EXPECT_EQ(year[line], b->amount(s.annualIncomeStatement, line, books::StatementAmountColumn(e)))
                << "line " << line;
    }
}

}  // namespace
}  // namespace qurel::testing
