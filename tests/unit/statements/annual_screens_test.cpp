// The annual statement screens on a running system: which cells each button reads and writes, the
// rates read before anything is written, the deduction following a new computation, the opening
// balances taken from the registry.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "books/journal.h"
#include "editions.h"
#include "fixtures.h"
#include "journal/journal_state.h"
#include "statements/annual/operations.h"
#include "books/engine/income_statement.h"
#include "system_fixture.h"

namespace qurel::statements {
namespace {

using testing::FailureOf;
using testing::WriteBytes;
using testing::WriteCp932;

class AnnualScreens : public testing::SystemTest {
protected:
    // The layouts as the statements menu would load them: the standard codes in column 0.
    void layouts() {
        for (const char* form : {"Form10", "Form30"}) {
            auto& grid = system.form(form).grid();
            for (int line = 1; line <= 45; ++line) grid.setText(line, 0, std::to_string(690 + 10 * line));
        }
        // The right-hand codes run from 400 in row 1 to 640 in row 25, in column 3 for Form11 and
        // column 4 for Form31. The std::string makes the comparison one of text; two char pointers
        // would compare addresses.
        for (const char* form : {"Form11", "Form31"}) {
            auto& grid = system.form(form).grid();
            for (int row = 1; row <= 25; ++row)
                grid.setText(row, form == std::string("Form11") ? 3 : 4, std::to_string(390 + 10 * row));
        }
    }
    // One entry into the edition's journal, taken up from the journal file.
    void post(books::Edition edition, int row, const std::string& debit, const std::string& credit,
              const std::string& amount, const std::string& debitClass = "不課税",
              const std::string& creditClass = "不課税") {
        // The column numbers depend on the edition. The row is the caller's choice: a second post
        // under another row adds to the first, which the deduction test relies on.
        const auto& c = books::JournalLayoutOf(edition);
        std::vector<CellWrite> cells{
            {row, c.date, "110"}, {row, c.debitCode, debit}, {row, c.creditCode, credit}, {row, c.amount, amount}};
        // Only the tax journal has class columns, so both class arguments are ignored for the
        // no-tax edition.
        if (edition == books::Edition::Tax) {
            cells.push_back({row, c.debitClass, debitClass});
            cells.push_back({row, c.creditClass, creditClass});
        }
        WriteJournal(edition, cells);
    }
};

TEST_F(AnnualScreens, EveryButtonHasItsOperation) {
    for (const char* form : {"Form10", "Form30"}) {
        EXPECT_TRUE(system.form(form).button("Command1").onClick) << form;
        EXPECT_TRUE(system.form(form).list("List1").onClick) << form;
        EXPECT_TRUE(system.form(form).button("Command3").onClick) << form;
    }
    // The balance sheets are not asked for a List1, since the deduction is chosen on the income
    // statements.
    for (const char* form : {"Form11", "Form31"}) {
        EXPECT_TRUE(system.form(form).button("Command1").onClick) << form;
        EXPECT_TRUE(system.form(form).button("Command3").onClick) << form;
    }
}

// The rates come from two files, and the test breaks them one after another: first file missing,
// second missing, second negative, second not a number. The amount columns hold "old" throughout,
// so an early write or emptying would show.
TEST_F(AnnualScreens, TheRatesAreCheckedBeforeAnyCellIsWritten) {
    layouts();
    post(books::Edition::Tax, 1, "150", "700", "1,100", "不課税", "課税");
    auto& statement = system.form("Form30").grid();
    auto& sheet = system.form("Form31").grid();
    for (int row = 1; row <= 45; ++row) statement.setText(row, 3, "old");
    for (int row = 1; row <= 25; ++row) sheet.setText(row, 3, "old");

    EXPECT_NE(FailureOf([&] { ComputeAnnualIncomeStatement(system, books::Edition::Tax); }).find("data03zei.txt"),
              std::string::npos);
    // With the first file in place the failure has to move on to the second one.
    WriteBytes(file("data03zei.txt"), "10\r\n");
    EXPECT_NE(FailureOf([&] { ComputeAnnualIncomeStatement(system, books::Edition::Tax); }).find("data03zei2.txt"),
              std::string::npos);
    WriteBytes(file("data03zei2.txt"), "-8\r\n");
    EXPECT_NE(FailureOf([&] { ComputeAnnualBalanceSheet(system, books::Edition::Tax); }).find("消費税率が負の数です"),
              std::string::npos);
    WriteBytes(file("data03zei2.txt"), "x\r\n");
    EXPECT_NE(FailureOf([&] { ComputeAnnualIncomeStatement(system, books::Edition::Tax); }).find("消費税率が数字ではありません"),
              std::string::npos);
    EXPECT_EQ(statement.text(1, 3), "old");
    EXPECT_EQ(sheet.text(1, 3), "old");  // not even the first balance cell was emptied

    // With both rates readable the same press goes through: 1,100 taxed at 10 % holds 100 of tax,
    // which leaves 1,000 on the sales line.
    WriteBytes(file("data03zei2.txt"), "8\r\n");
    ComputeAnnualIncomeStatement(system, books::Edition::Tax);
    EXPECT_EQ(statement.text(1, 3), "1,000");
}

TEST_F(AnnualScreens, ANewComputationReappliesTheChosenDeduction) {
    layouts();
    post(books::Edition::NoTax, 1, "100", "700", "1,000,000");
    auto& form = system.form("Form10");
    auto& grid = form.grid();
    grid.setText(44, 2, "stray");
    grid.setText(45, 2, "stray");
    ComputeAnnualIncomeStatement(system, books::Edition::NoTax);
    EXPECT_EQ(grid.text(44, 2), "");  // none chosen: emptied
    EXPECT_EQ(grid.text(45, 2), "");

    // The choice stays in the list, and later computations read it from there. Here 1,000,000 -
    // 650,000 leaves 350,000.
    form.list("List1").selectText("650,000");
    ChooseAnnualDeduction(system, books::Edition::NoTax);
    EXPECT_EQ(grid.text(44, 2), "650,000");
    EXPECT_EQ(grid.text(45, 2), "350,000");

    post(books::Edition::NoTax, 2, "810", "100", "920,000");
    ComputeAnnualIncomeStatement(system, books::Edition::NoTax);
    EXPECT_EQ(grid.text(43, 2), "80,000");
    EXPECT_EQ(grid.text(44, 2), "80,000");
    EXPECT_EQ(grid.text(45, 2), "0");
}

TEST_F(AnnualScreens, TheBalanceSheetTakesItsOpeningsFromTheRegistryGrid) {
    layouts();
    post(books::Edition::NoTax, 1, "100", "700", "5,000");
    // Column 2 holds the asset openings and column 5 the right-hand ones. Cash becomes 10,000 +
    // 5,000 = 15,000, and the right total is the 10,000 opening plus the carried 5,000.
    RegisterCells("Form6", {{1, 2, "10,000"}, {23, 5, "10,000"}});  // registered, not saved
    ComputeAnnualIncomeStatement(system, books::Edition::NoTax);
    ComputeAnnualBalanceSheet(system, books::Edition::NoTax);
    auto& sheet = system.form("Form11").grid();
    EXPECT_EQ(sheet.text(1, 2), "15,000");
    EXPECT_EQ(sheet.text(24, 5), "5,000");
    EXPECT_EQ(sheet.text(25, 2), "15,000");
    EXPECT_EQ(sheet.text(25, 5), "15,000");

    // Row 5 is account 140. Its cell is already empty when the opening is read, so the failure
    // leaves it blank while the rows above it are computed.
    RegisterCells("Form6", {{5, 2, "abc"}});
    EXPECT_EQ(FailureOf([&] { ComputeAnnualBalanceSheet(system, books::Edition::NoTax); }),
              "開始残高が数字ではありません: 受取手形（140）");
    EXPECT_EQ(sheet.text(4, 2), "0");
    EXPECT_EQ(sheet.text(5, 2), "");
    EXPECT_EQ(sheet.text(6, 2), "0");  // from the computation before
}

TEST_F(AnnualScreens, TheTaxBalanceSheetCarriesTheTaxLine43) {
    layouts();
    WriteBytes(file("data03zei.txt"), "10\r\n");
    WriteBytes(file("data03zei2.txt"), "8\r\n");
    post(books::Edition::Tax, 1, "100", "700", "11,000", "不課税", "課税");
    post(books::Edition::Tax, 2, "810", "100", "1,080", "軽課税", "不課税");
    ComputeAnnualIncomeStatement(system, books::Edition::Tax);
    ComputeAnnualBalanceSheet(system, books::Edition::Tax);
    auto& sheet = system.form("Form31").grid();
    EXPECT_EQ(sheet.text(24, 7), "9,000");
    EXPECT_EQ(sheet.text(1, 3), "9,920");
    EXPECT_EQ(sheet.text(17, 3), "80");
    EXPECT_EQ(sheet.text(7, 7), "1,000");
    EXPECT_EQ(sheet.text(25, 3), "10,000");
    EXPECT_EQ(sheet.text(25, 7), "10,000");
}

// The books index each version of the journal once for all the presses over it; every press reads the
// journal as it stands then, to the yen: after a posting, after a copy with other entries is put back and
// taken up, after a correction. A load of the same bytes keeps the version and its index.
TEST_F(AnnualScreens, EachPressReadsTheJournalAsItStandsThen) {
    layouts();
    WriteBytes(file("data03zei.txt"), "10\r\n");
    WriteBytes(file("data03zei2.txt"), "8\r\n");
    for (const auto edition : {books::Edition::NoTax, books::Edition::Tax}) {
        const auto& e = testing::EditionCaseOf(edition);
        const bool tax = e.tax;
        SCOPED_TRACE(e.name);
        auto& journal = journal::JournalBookOf(system, edition);
        // Sales (line 1), cash (asset row 1) and, in the tax edition, the output tax (right row 7).
        auto press = [&] {
            ComputeAnnualIncomeStatement(system, edition);
            ComputeAnnualBalanceSheet(system, edition);
            std::string figures =
                grid(e.annualIncome).text(1, e.amountCol) + " " + grid(e.annualBalance).text(1, e.assetCol);
            if (tax) figures += " " + grid(e.annualBalance).text(7, e.rightCol);
            return figures;
        };
        // Without a row number the entry is added; with one it replaces that row.
        auto store = [&](std::int32_t yen, std::optional<int> corrected = std::nullopt) {
            const books::JournalEntry entry{.date = 110,
                                            .debit = {.code = 100, .name = "現金", .taxClass = "不課税"},
                                            .credit = {.code = 700, .name = "売上", .taxClass = "課税"},
                                            .yen = yen,
                                            .description = {}};
            books::StoreEntry(journal, system.data, entry, corrected, "again");
        };
        store(5500);
        EXPECT_EQ(press(), tax ? "5,000 5,500 500" : "5,500 5,500");
        store(1100);
        // The two entries add up to 6,600 gross, with 500 + 100 = 600 of tax.
        EXPECT_EQ(press(), tax ? "6,000 6,600 600" : "6,600 6,600");

        // The tax line has one more field for each side, the class after the account name. The
        // debit class is left empty here, and the 330 splits into 300 and 30.
        const std::string other = tax ? "1\t110\t100\t\t\t700\t\t課税\t330\t\r\n" : "1\t110\t100\t\t700\t\t330\t\r\n";
        WriteCp932(file(e.journalFile), other);
        books::LoadJournal(journal, system.data);
        EXPECT_EQ(press(), tax ? "300 330 30" : "330 330");
        // Holding the index keeps its memory in use, so an equal address below can't come from a
        // new index built where a freed one stood.
        const auto held = system.books.journalIndex(edition, system.data);
        books::LoadJournal(journal, system.data);
        EXPECT_EQ(system.books.journalIndex(edition, system.data).get(), held.get()) << "the same bytes";
        EXPECT_EQ(press(), tax ? "300 330 30" : "330 330");

        // Row 1 is corrected from 330 to 2,200. Had the entry been added instead, cash would show
        // 2,530.
        store(2200, 1);
        EXPECT_EQ(press(), tax ? "2,000 2,200 200" : "2,200 2,200");
    }
}

// The tax balance sheet has its amounts in columns 3 and 7, so leaving out 2 and 6 drops no
// figure.
TEST_F(AnnualScreens, TheTaxPrintoutsSkipTheClassColumns) {
    for (const auto& column : AnnualIncomeStatementPrintout(books::Edition::Tax).columns) EXPECT_NE(column.gridCol, 2);
    for (const auto& column : AnnualBalanceSheetPrintout(books::Edition::Tax).columns) {
        EXPECT_NE(column.gridCol, 2);
        EXPECT_NE(column.gridCol, 6);
    }
}

}  // namespace
}  // namespace qurel::statements
