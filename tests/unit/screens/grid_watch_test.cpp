// A screen's grid watching a bulk step of the books on the table it shows (GridWatch), and the
// pastes into a screen's own grid (a paste under its watch, PasteTableRows): the redraw is off while the step
// writes, and afterwards, also after a failure, it is on and the current cell is row 1, column 0.
// The screens that show the books' tables watch every such step once they show them, and show those
// tables read-only: the books alone write them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "accounts/registry_forms.h"
#include "base/failure.h"
#include "books/journal_layout.h"
#include "books/table_file.h"
#include "books/table_watch.h"
#include "edition_driver.h"
#include "editions.h"
#include "screens/grid_files.h"
#include "system_fixture.h"
#include "ui/grid.h"

namespace qurel {
namespace {

class GridWatchTest : public ::testing::Test {
protected:
    GridWatchTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("qurel-grid-watch-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir_);
    }
    ~GridWatchTest() override {
        books::detail::SetWriteFailureHook({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static void ExpectAtHome(const ui::Grid& grid) {
        EXPECT_TRUE(grid.redraw());
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.col(), 0);
    }
    std::filesystem::path dir_;
};

TEST_F(GridWatchTest, ARewriteOfTheShownTableDrawsNothingMeanwhileAndComesHome) {
    CellTable table(6, 3);
    ui::Grid grid(1, 1);
    grid.showTable(table);
    grid.setRow(4);
    grid.setCol(2);
    std::vector<bool> redrawWhileWriting;
    books::detail::SetWriteFailureHook([&](std::size_t) {
        redrawWhileWriting.push_back(grid.redraw());
        return false;
    });
    {
        GridWatch watch(grid);
        books::WatchedStep step(&watch);
        books::SaveTableToFile(dir_ / "t.txt", table);
    }
    ASSERT_FALSE(redrawWhileWriting.empty());
    for (bool on : redrawWhileWriting) EXPECT_FALSE(on);
    ExpectAtHome(grid);
}

TEST_F(GridWatchTest, AFailedPasteComesHomeAsWell) {
    std::ofstream(dir_ / "t.txt", std::ios::binary) << "a\r\nb\r\nc\r\n";
    ui::Grid grid(3, 2);
    grid.setRow(2);
    grid.setCol(1);
    // A paste of a file longer than the grid, under the grid's watch.
    auto paste = [&](const std::filesystem::path& file, bool missingAllowed) {
        GridWatch watch(grid);
        books::WatchedStep step(&watch);
        books::PasteIntoTable(books::ReadTableFile(file, missingAllowed), file, grid.table());
    };
    EXPECT_THROW(paste(dir_ / "t.txt", false), Failure);
    EXPECT_EQ(grid.text(2, 0), "b") << "the rows it could fill";
    ExpectAtHome(grid);
    paste(dir_ / "missing.txt", true);
    ExpectAtHome(grid);
}

// A layout's rows pasted into a report grid (PasteTableRows): row for row as far as both go, the
// grid's cells beyond the table's columns kept, and the current cell home.
TEST_F(GridWatchTest, ALayoutsRowsComeHomeToo) {
    CellTable rows(4, 2);
    rows.pasteRow(0, "header\tnot pasted");
    rows.pasteRow(1, "100\t現　金");
    rows.pasteRow(2, "110\t当座預金");
    rows.pasteRow(3, "beyond the grid");
    ui::Grid grid(3, 3);
    grid.setText(1, 2, "9,999");
    grid.setRow(2);
    grid.setCol(2);
    PasteTableRows(rows, grid);
    EXPECT_EQ(grid.rowText(0), "\t\t");
    EXPECT_EQ(grid.rowText(1), "100\t現　金\t9,999");
    EXPECT_EQ(grid.rowText(2), "110\t当座預金\t");
    ExpectAtHome(grid);
}

}  // namespace
}  // namespace qurel

namespace qurel::testing {
namespace {

class ShownBooksTable : public SystemTest, public ::testing::WithParamInterface<const EditionCase*> {};
INSTANTIATE_TEST_SUITE_P(Editions, ShownBooksTable, ::testing::ValuesIn(kEditions), EditionTestName);

// The journal screen and the balance-sheet registry, once shown, are told of every later bulk step on
// the table they show: a load of the file, the rewrite of a posting or a save. The current cell the
// user left elsewhere comes home, and the grid draws again.
TEST_P(ShownBooksTable, EveryLaterStepOnTheTableBringsTheCurrentCellHome) {
    const EditionCase& e = *GetParam();
    const auto& c = books::JournalLayoutOf(e.edition);
    CellTable journal(books::kJournalEntryRows + 1, e.tax ? 10 : 8);
    journal.setText(1, c.voucher, "1");
    journal.setText(1, c.date, "110");
    journal.setText(1, c.debitCode, "100");
    journal.setText(1, c.creditCode, "700");
    journal.setText(1, c.amount, "5,000");
    books::SaveTableToFile(file(e.journalFile), journal);
    WriteCp932(file(e.tax ? books::files::taxCounter : books::files::counter), "2\r\n");
    books::SaveTableToFile(file(e.balanceSheetFile),
                           accounts::DefaultRegistryTable(e.edition, accounts::Registry::BalanceSheet));
    WriteCp932(file(books::files::standardRate), "10\r\n");
    WriteCp932(file(books::files::reducedRate), "8\r\n");

    using Road = void (*)(EditionDriver&);
    struct Step {
        const char* name;
        bool registry;  // on the balance-sheet registry; else on the journal
        Road go;
    };
    const Step steps[] = {
        {"the journal loaded again from the menu", false,
         [](EditionDriver& d) {
             d.mainMenu();
             d.press(d.e.mainMenu, d.e.journalButton);
         }},
        {"a posting", false,
         [](EditionDriver& d) {
             d.type(d.e.journal, "Text1", "115");
             d.type(d.e.journal, "Text2", "100");
             d.type(d.e.journal, "Text3", "700");
             d.type(d.e.journal, d.e.amountBox, "1,000");
             d.press(d.e.journal, d.e.postButton);
         }},
        {"the registry file loaded again", true, [](EditionDriver& d) { d.press(d.e.registry, d.e.registryReload); }},
        {"the registry saved", true, [](EditionDriver& d) { d.press(d.e.registry, d.e.registrySave); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ui::HeadlessDesktop screen;
        Program run(screen, books::DataFolder{dir_});
        EditionDriver d{run, screen, e};
        d.start();
        d.mainMenu();
        if (step.registry) {
            d.press(e.mainMenu, e.settingsButton);
            d.press(e.settings, e.registryButton);
        } else {
            d.press(e.mainMenu, e.journalButton);
        }
        ui::Grid& grid = d.grid(step.registry ? e.registry : e.journal);
        grid.setRow(3);
        grid.setCol(2);
        step.go(d);
        ASSERT_EQ(d.messages(), "");
        EXPECT_TRUE(grid.redraw());
        EXPECT_EQ(std::pair(grid.row(), grid.col()), std::pair(1, 0));
    }
}

// A book's table shown on its screen (the journal, both registries) is the books' to write: every
// write of its cells or of its size through the screen's grid is a mistake of the program that leaves
// the book, its version and the screen's cells as they were, while what the books write (a load of
// the journal file, a registration) the screen shows.
TEST_P(ShownBooksTable, TheScreensGridCannotWriteTheBooksTable) {
    const EditionCase& e = *GetParam();
    struct Shown {
        const char* screen;
        const CellTable& table;
        const books::TableVersion& version;
    };
    const auto& journal = system.books.journal(e.edition);
    const auto& balanceSheet = system.books.registry(e.edition, books::Registry::BalanceSheet);
    const auto& incomeStatement = system.books.registry(e.edition, books::Registry::IncomeStatement);
    const Shown shown[] = {{e.journal, journal.table(), journal.version()},
                           {e.registry, balanceSheet.table(), balanceSheet.version()},
                           {e.incomeRegistry, incomeStatement.table(), incomeStatement.version()}};
    using Write = void (*)(ui::Grid&);
    const std::pair<const char*, Write> writes[] = {
        {"a cell", [](ui::Grid& g) { g.setText(1, 1, "x"); }},
        {"a cell's same text", [](ui::Grid& g) { g.setText(1, 1, g.text(1, 1)); }},
        {"a pasted row", [](ui::Grid& g) { g.pasteRow(1, "x\ty"); }},
        {"cleared", [](ui::Grid& g) { g.clear(); }},
        {"rows", [](ui::Grid& g) { g.setRows(2); }},
        {"columns", [](ui::Grid& g) { g.setCols(2); }},
        {"the table to write", [](ui::Grid& g) { g.table().setText(1, 1, "x"); }},
    };
    for (const auto& s : shown) {
        SCOPED_TRACE(s.screen);
        ui::Grid& shownBy = grid(s.screen);
        ASSERT_EQ(&std::as_const(shownBy).table(), &s.table);
        const auto revision = s.table.revision();
        const auto version = s.version.of(s.table);
        const CellTable before = s.table;
        for (const auto& [what, write] : writes) {
            SCOPED_TRACE(what);
            EXPECT_THROW(write(shownBy), ProgramError);
        }
        EXPECT_EQ(s.table.revision(), revision);
        EXPECT_EQ(s.version.of(s.table), version);
        ASSERT_EQ(shownBy.rows(), before.rows());
        ASSERT_EQ(shownBy.cols(), before.cols());
        for (int row = 0; row < before.rows(); ++row) ASSERT_EQ(shownBy.rowText(row), before.rowText(row)) << row;
    }

    WriteJournal(e.edition, {{1, 1, "110"}});
    RegisterCells(e.registry, {{1, e.assetCol, "1,000"}});
    RegisterCells(e.incomeRegistry, {{25, 1, "研修費"}});
    EXPECT_EQ(grid(e.journal).text(1, 1), "110");
    EXPECT_EQ(grid(e.registry).text(1, e.assetCol), "1,000");
    EXPECT_EQ(grid(e.incomeRegistry).text(25, 1), "研修費");
}

}  // namespace
}  // namespace qurel::testing
