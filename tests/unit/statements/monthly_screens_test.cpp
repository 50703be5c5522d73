// The monthly statement screens of the tax edition on a running system: the checks that come before
// anything is written (the rates in every month and on both screens, the carrier, every opening), and
// how the month-end sheet forms its rows (every opening whole yen before its movements, the sums of a
// row net of tax bounded only in their final value, 仮払消費税 emptied before it is formed).
#include <filesystem>
#include <string>
#include <vector>

#include "accounts/registry_forms.h"
#include "books/table_file.h"
#include "fixtures.h"
#include "journal/journal_state.h"
#include "books/engine/balance_sheet.h"
#include "statements/monthly/months.h"
#include "statements/monthly/operations.h"
#include "system_fixture.h"

namespace qurel::statements {
namespace {

using testing::FailureOf;

class MonthlyScreens : public testing::SystemTest {
protected:
    MonthlyScreens() {
        auto& statement = system.form("Form32").grid();
        for (int line = 1; line <= 45; ++line) statement.setText(line, 0, std::to_string(690 + 10 * line));
        auto& sheet = system.form("Form33").grid();
        for (int row = 1; row <= 25; ++row) sheet.setText(row, 4, std::to_string(390 + 10 * row));
        rates("10", "8");
    }
    void rates(const std::string& standard, const std::string& reduced) {
        testing::WriteBytes(file("data03zei.txt"), standard + "\r\n");
        testing::WriteBytes(file("data03zei2.txt"), reduced + "\r\n");
    }
    // One entry into the tax journal, taken up from the journal file.
    void post(int row, const std::string& date, const std::string& debit, const std::string& debitClass,
              const std::string& credit, const std::string& creditClass, const std::string& amount) {
        WriteJournal(books::Edition::Tax, {{row, 1, date},
                                           {row, 2, debit},
                                           {row, 4, debitClass},
                                           {row, 5, credit},
                                           {row, 7, creditClass},
                                           {row, 8, amount}});
    }
    const MonthlyMonth& month(int m) const { return TaxMonthlyMonths()[static_cast<std::size_t>(m - 1)]; }
    ui::Grid& statement() { return system.form("Form32").grid(); }
    ui::Grid& sheet() { return system.form("Form33").grid(); }
    void fillOld() {
        for (int row = 1; row <= 45; ++row) statement().setText(row, 3, "old");
        for (int row = 1; row <= 25; ++row) sheet().setText(row, 3, "old"), sheet().setText(row, 7, "old");
    }

    // The title line of the screen's printout.
    std::string printedTitle(const std::string& form) {
        desktop.device.items.clear();
        desktop.printerAnswers = {true};
        system.form(form).button("Command14").click();
        return desktop.device.items.empty() ? "(nothing printed)" : desktop.device.items.front().text;
    }
};

TEST_F(MonthlyScreens, EveryMonthButtonAndBothPrintButtonsHaveTheirOperation) {
    for (int m = 1; m <= 12; ++m) {
        EXPECT_TRUE(system.form("Form32").button("Command" + std::to_string(m)).onClick) << m;
        EXPECT_TRUE(system.form("Form33").button("Command" + std::to_string(m + 1)).onClick) << m;
    }
    EXPECT_TRUE(system.form("Form32").button("Command14").onClick);
    EXPECT_TRUE(system.form("Form33").button("Command14").onClick);
}

// In every month the rates come first: a refused rate leaves the note, every cell, the carrier and
// the prompt as they were, on either screen.
TEST_F(MonthlyScreens, TheRatesAreCheckedBeforeAnythingIsWrittenInEveryMonth) {
    post(1, "110", "150", "不課税", "700", "課税", "1,100");
    struct Case {
        std::string standard, reduced, refusal;
    };
    // The reduced rate in full-width digits, as code page 932 holds "８".
    const Case cases[] = {{"", "8", "消費税率が登録されていません"},
                          {"10%", "8", "消費税率が数字ではありません"},
                          {"10", "\x82\x57", "消費税率が数字ではありません"},
                          {"10", "-1", "消費税率が負の数です"}};
    auto& form32 = system.form("Form32");
    auto& form33 = system.form("Form33");
    for (int m = 1; m <= 12; ++m) {
        const auto& mm = month(m);
        rates("10", "8");
        ComputeMonthlyIncomeStatement(system, books::Edition::Tax, mm);
        const std::string carried = form33.label(mm.carrier.label).caption;
        for (const auto& c : cases) {
            rates(c.standard, c.reduced);
            fillOld();
            form32.label("Label3").caption = "old note";
            form33.label("Label14").caption = "old prompt";
            EXPECT_NE(
                FailureOf([&] { ComputeMonthlyIncomeStatement(system, books::Edition::Tax, mm); }).find(c.refusal),
                std::string::npos)
                << m << " " << c.standard << "/" << c.reduced;
            EXPECT_NE(FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, mm); }).find(c.refusal),
                      std::string::npos)
                << m;
            EXPECT_EQ(form32.label("Label3").caption, "old note") << m;
            EXPECT_EQ(statement().text(1, 3), "old") << m;
            EXPECT_EQ(sheet().text(1, 3), "old") << m;
            EXPECT_EQ(form33.label(mm.carrier.label).caption, carried) << m;
            EXPECT_EQ(form33.label("Label14").caption, "old prompt") << m;
        }
    }
    rates("10", "8");
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(1));
    EXPECT_EQ(statement().text(1, 3), "1,000");
    EXPECT_EQ(form33.label("Label2").caption, "1,000");
}

// The carrier is checked before the rates: with no rate file at all the refusal still names the
// income statement's button.
TEST_F(MonthlyScreens, AnUnsetCarrierIsRefusedBeforeTheRatesAreRead) {
    std::filesystem::remove(dir_ / "data03zei.txt");
    system.form("Form33").label("Label6(0)").caption = "";
    fillOld();
    const auto failure = FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(5)); });
    EXPECT_NE(failure.find("月次損益計算書の「５　月」が計算されていません"), std::string::npos) << failure;
    EXPECT_EQ(sheet().text(1, 3), "old");
}

// An opening that is no number anywhere on the sheet, the last row read included, stops it before the
// first cell is emptied.
TEST_F(MonthlyScreens, EveryOpeningIsReadBeforeTheFirstCellIsWritten) {
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(1));
    EXPECT_EQ(system.form("Form33").label("Label2").caption, "0");
    for (auto [row, col, name] : {std::tuple{23, 7, "元入金（620）"}, {7, 7, "仮受消費税（460）"}, {17, 3, "仮払消費税（260）"}}) {
        RegisterCells("Form23", {{row, col, "1O0"}});
        fillOld();
        const auto failure = FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(1)); });
        EXPECT_NE(failure.find(std::string("開始残高が数字ではありません: ") + name), std::string::npos) << failure;
        EXPECT_EQ(sheet().text(1, 3), "old") << name;
        EXPECT_EQ(sheet().text(25, 7), "old") << name;
        RegisterCells("Form23", {{row, col, ""}});
    }
}

// An account row's opening and a suspense opening alike are whole yen before anything is added;
// 仮払消費税 is emptied before it is formed, so a failure there leaves no earlier figure beside the new.
TEST_F(MonthlyScreens, TheMonthEndRowsRoundTheirOpeningsFirstAndEmptyTheInputTaxRowFirst) {
    RegisterCells("Form23", {{2, 3, "0.5"}, {17, 3, "0.5"}});  // 当座預金, 仮払消費税
    post(1, "110", "110", "不課税", "620", "不課税", "1");
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(1));
    ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(1));
    EXPECT_EQ(sheet().text(2, 3), "1");   // 0 + 1, not 0.5 + 1 = 1.5 rounded to 2
    EXPECT_EQ(sheet().text(17, 3), "0");  // 0.5 is 0 before anything is added

    post(2, "120", "270", "課税", "999", "", "abc");  // met first by the tax parts of row 17
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(1));  // no line of it reads row 2
    fillOld();
    EXPECT_NE(FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(1)); }).find("仕訳NO 2"),
              std::string::npos);
    EXPECT_EQ(sheet().text(16, 3), "0");
    EXPECT_EQ(sheet().text(17, 3), "");
    EXPECT_EQ(sheet().text(18, 3), "old");
}

// Sums of a tax-exclusive row enter exactly and only its balance must fit in 32 bits: the gross of two
// taxed sides of 1,100,000,000 (2,200,000,000) or a debit side of 2,600,000,000 netted against a
// credit stop nothing. A balance that is itself out of range still stops the sheet at its row. The
// income statement's purchases and the carrier it hands on take the same sums.
TEST_F(MonthlyScreens, TaxExclusiveSumsOverflowOnlyInTheirFinalValue) {
    struct Posting {
        std::string date, debit, debitClass, credit, amount;
        std::string creditClass = "不課税";
    };
    struct Cell {
        int row, col;
        std::string text;
    };
    struct Case {
        const char* name;
        int month;
        std::vector<Posting> journal;
        std::vector<Cell> statement;  // Form32, line and column
        std::vector<Cell> sheet;      // Form33
        std::string failure;          // empty: the sheet is computed whole
    };
    const std::string big = "1,100,000,000";
    const Case cases[] = {
        {"two taxed debits on 建物 in November",
         11,
         {{"1105", "200", "課税", "110", big}, {"1120", "200", "課税", "120", big}},
         {{43, 3, "0"}},
         {{2, 3, "-1,100,000,000"}, {3, 3, "0"}, {11, 3, "2,000,000,000"}, {17, 3, "200,000,000"},
          {25, 3, "1,100,000,000"}, {23, 7, "1,100,000,000"}, {25, 7, "1,100,000,000"}},
         ""},
        {"two taxed debits on a named asset in July",
         7,
         {{"701", "270", "課税", "110", big}, {"731", "270", "課税", "120", big}},
         {{43, 3, "0"}},
         {{18, 3, "2,000,000,000"}, {17, 3, "200,000,000"}, {25, 3, "1,100,000,000"}, {25, 7, "1,100,000,000"}},
         ""},
        {"debits beyond 32 bits brought back by a credit",
         11,
         {{"1101", "200", "課税", "110", big},
          {"1102", "200", "非課税", "130", "1,500,000,000"},
          {"1103", "100", "不課税", "200", "2,000,000,000", "非課税"}},
         {{43, 3, "0"}},
         {{1, 3, "2,000,000,000"}, {11, 3, "500,000,000"}, {17, 3, "100,000,000"}, {25, 3, "1,100,000,000"},
          {25, 7, "1,100,000,000"}},
         ""},
        {"two taxed purchases in November",
         11,
         {{"1105", "720", "課税", "110", big}, {"1120", "720", "課税", "120", big}},
         {{3, 3, "2,000,000,000"}, {4, 3, "2,000,000,000"}, {43, 3, "-2,000,000,000"}},
         {{17, 3, "200,000,000"}, {24, 7, "-2,000,000,000"}, {25, 3, "-900,000,000"}, {25, 7, "-900,000,000"}},
         ""},
        {"a balance that does not fit",
         11,
         {{"1105", "200", "課税", "110", big},
          {"1120", "200", "課税", "120", big},
          {"1125", "200", "非課税", "130", "200,000,000"}},
         {{43, 3, "0"}},
         {{10, 3, "0"}, {11, 3, ""}, {12, 3, "old"}, {25, 3, "old"}},
         "桁あふれです"},
    };
    RegisterCells("Form23", {{3, 3, big}, {23, 7, big}});  // 定期預金, 元入金
    const int journalColumns = system.books.journal(books::Edition::Tax).table().cols();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CellWrite> emptied;
        for (int row = 1; row <= 5; ++row)
            for (int col = 0; col < journalColumns; ++col) emptied.push_back({row, col, ""});
        WriteJournal(books::Edition::Tax, emptied);
        int row = 0;
        for (const auto& p : c.journal) post(++row, p.date, p.debit, p.debitClass, p.credit, p.creditClass, p.amount);
        fillOld();
        EXPECT_EQ(FailureOf([&] { ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(c.month)); }),
                  "(no failure)");
        for (const auto& cell : c.statement) EXPECT_EQ(statement().text(cell.row, cell.col), cell.text) << cell.row;
        const auto failure =
            FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(c.month)); });
        EXPECT_TRUE(failure.starts_with(c.failure.empty() ? "(no failure)" : c.failure)) << failure;
        for (const auto& cell : c.sheet)
            EXPECT_EQ(sheet().text(cell.row, cell.col), cell.text) << cell.row << ", " << cell.col;
    }
}

// The tax edition's sheet forms the asset side and its total first, empties every row's cell before
// the row, and shows each total's running sum.
TEST_F(MonthlyScreens, TheAssetTotalComesBeforeTheRightSide) {
    const auto& recipe = books::BalanceSheetRecipeOf(books::Edition::Tax, books::BalanceSheetKind::MonthEnd);
    EXPECT_EQ(recipe.steps[24].rule, books::RowRule::Total);
    EXPECT_EQ(recipe.steps[24].side, books::chart::Side::Asset);
    for (const auto& step : recipe.steps) {
        EXPECT_TRUE(step.emptiedFirst || step.rule == books::RowRule::Total) << step.row;
    }
    EXPECT_TRUE(recipe.totalsAfterEachRow);

    post(1, "110", "100", "不課税", "620", "不課税", "7,000");
    post(2, "120", "999", "", "420", "", "x");  // 借入金, right row 3
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(1));
    fillOld();
    EXPECT_NE(FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(1)); }).find("仕訳NO 2"),
              std::string::npos);
    EXPECT_EQ(sheet().text(25, 3), "7,000");
    EXPECT_EQ(sheet().text(2, 7), "0");
    EXPECT_EQ(sheet().text(3, 7), "");
    EXPECT_EQ(sheet().text(23, 7), "old");
    EXPECT_EQ(sheet().text(25, 7), "old");
}

// A printout's title names the period of the figures on the screen: the income statement the year to
// the month's end, the balance sheet the month's end. A press refused before it writes keeps the
// period of the figures still shown; one that stops partway, and a layout load, leave no month's
// figures, so the title stands alone.
TEST_F(MonthlyScreens, APrintoutTitleNamesThePeriodOfTheFiguresShown) {
    post(1, "110", "100", "不課税", "700", "課税", "1,100");
    EXPECT_EQ(printedTitle("Form32"), "月次損益計算書");
    EXPECT_EQ(printedTitle("Form33"), "月次貸借対照表");
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(1));
    EXPECT_EQ(printedTitle("Form32"), "月次損益計算書（1月）");
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(10));
    EXPECT_EQ(printedTitle("Form32"), "月次損益計算書（1月～10月）");
    ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(10));
    EXPECT_EQ(printedTitle("Form33"), "月次貸借対照表（10月末）");

    system.form("Form33").label(month(11).carrier.label).caption = "";
    EXPECT_NE(FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(11)); }), "(no failure)");
    EXPECT_EQ(printedTitle("Form33"), "月次貸借対照表（10月末）") << "refused before anything was written";
    rates("", "8");
    EXPECT_NE(FailureOf([&] { ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(12)); }),
              "(no failure)");
    EXPECT_EQ(printedTitle("Form32"), "月次損益計算書（1月～10月）") << "refused before anything was written";
    rates("10", "8");

    post(2, "120", "810", "課税", "100", "不課税", "abc");  // 通信費, line 12: lines 1 to 11 are written first
    EXPECT_NE(FailureOf([&] { ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(12)); }).find("仕訳NO 2"),
              std::string::npos);
    EXPECT_EQ(statement().text(1, 3), "1,000");
    EXPECT_EQ(printedTitle("Form32"), "月次損益計算書") << "December's lines above October's";
    post(2, "120", "110", "不課税", "100", "不課税", "abc");  // met by the sheet only
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(12));
    EXPECT_NE(FailureOf([&] { ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(12)); }).find("仕訳NO 2"),
              std::string::npos);
    EXPECT_EQ(printedTitle("Form33"), "月次貸借対照表");

    post(2, "120", "810", "課税", "100", "不課税", "110");
    ComputeMonthlyIncomeStatement(system, books::Edition::Tax, month(12));
    ComputeMonthEndBalanceSheet(system, books::Edition::Tax, month(12));
    books::SaveTableToFile(dir_ / "data03sa2.txt",
                           accounts::RegistryTableOf(system, books::Edition::Tax, accounts::Registry::IncomeStatement));
    books::SaveTableToFile(dir_ / "data03ba2.txt",
                           accounts::RegistryTableOf(system, books::Edition::Tax, accounts::Registry::BalanceSheet));
    system.form("Form33").show();
    system.form("Form33").button("Command15").click();  // back: both layouts loaded again
    ASSERT_TRUE(desktop.messages.empty()) << desktop.messages.front().text;
    EXPECT_EQ(printedTitle("Form32"), "月次損益計算書");
    EXPECT_EQ(printedTitle("Form33"), "月次貸借対照表");
}

}  // namespace
}  // namespace qurel::statements
