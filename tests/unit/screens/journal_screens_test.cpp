// The journal screens and the ledger screens as their set-up leaves them, and their first touch.
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "accounts/account_chart.h"
#include "books/journal_layout.h"
#include "journal/posting.h"
#include "system_fixture.h"
#include "ui/headless.h"

namespace qurel::testing {
namespace {

using Journal = SystemTest;
constexpr auto R = ui::Align::Right;
constexpr auto L = ui::Align::Left;
constexpr auto G = ui::Align::General;

struct GridCase {
    const char* form;
    int rows, cols;
    std::vector<std::string> headers;
    std::vector<int> widths;
    std::vector<ui::Align> aligns;
};

// The header, width and alignment over each cell of an entry, by what the cell holds.
struct EntryCellLook {
    int books::JournalLayout::*cell;
    const char* header;
    int width;
    ui::Align align;
    std::string posted;  // what the posting below writes there
};

// A posting shows each cell of the entry where the journal layout puts it, under the header that names
// it, as wide and aligned as the screen's set-up makes that column; every column holds one cell.
TEST_F(Journal, EachPostedCellStandsUnderItsHeader) {
    using books::JournalLayout;
    // The names and classes an entry takes from the chart and the registries.
    auto name = [this](books::Edition edition, int code) {
        return accounts::AccountName(system, edition, code).value();
    };
    auto taxClass = [this](int code) { return accounts::RegisteredTaxClass(system, code).value(); };
    const std::vector<EntryCellLook> noTax = {
        {&JournalLayout::voucher, "ＮＯ", 500, R, "1"},
        {&JournalLayout::date, "日付", 600, R, "110"},
        {&JournalLayout::debitCode, "ｺｰﾄﾞ", 650, R, "100"},
        {&JournalLayout::debitName, "借方科目", 1800, L, name(books::Edition::NoTax, 100)},
        {&JournalLayout::creditCode, "ｺｰﾄﾞ", 650, R, "700"},
        {&JournalLayout::creditName, "貸方科目", 1850, L, name(books::Edition::NoTax, 700)},
        {&JournalLayout::amount, "金額", 1400, R, "5,000"},
        {&JournalLayout::description, "摘要", 4000, L, "売上"},
    };
    const std::vector<EntryCellLook> tax = {
        {&JournalLayout::voucher, "ＮＯ", 600, R, "1"},
        {&JournalLayout::date, "日付", 600, R, "110"},
        {&JournalLayout::debitCode, "コード", 600, R, "100"},
        {&JournalLayout::debitName, "借方科目", 1500, L, name(books::Edition::Tax, 100)},
        {&JournalLayout::debitClass, "消費税", 800, R, taxClass(100)},
        {&JournalLayout::creditCode, "コード", 600, R, "700"},
        {&JournalLayout::creditName, "貸方科目", 1500, L, name(books::Edition::Tax, 700)},
        {&JournalLayout::creditClass, "消費税", 800, R, taxClass(700)},
        {&JournalLayout::amount, "金額", 1500, R, "5,000"},
        {&JournalLayout::description, "摘要", 3500, L, "売上"},
    };
    for (auto [edition, looks] : {std::pair{books::Edition::NoTax, noTax}, std::pair{books::Edition::Tax, tax}}) {
        const auto& screen = journal::JournalOf(edition);
        SCOPED_TRACE(screen.form);
        auto& form = system.form(screen.form);
        auto& g = form.grid();
        EXPECT_EQ(g.rows(), books::kJournalEntryRows + 1);
        EXPECT_EQ(g.cols(), static_cast<int>(looks.size()));
        EXPECT_EQ(g.fixedRows(), 1);
        EXPECT_EQ(g.fixedCols(), 0);
        for (int row : {1, books::kJournalEntryRows})
            for (int col = 0; col < g.cols(); ++col) EXPECT_EQ(g.text(row, col), "") << row << "," << col;

        form.textBox(screen.dateBox).type("110");
        form.textBox(screen.debitBox).type("100");
        form.textBox(screen.creditBox).type("700");
        form.textBox(screen.amountBox).type("5000");
        form.textBox(screen.descriptionBox).type("売上");
        form.button(edition == books::Edition::Tax ? "Command2" : "Command1").click();
        ASSERT_TRUE(desktop.messages.empty()) << desktop.messages[0].text;

        std::set<int> columns;
        for (const auto& look : looks) {
            const int col = books::JournalLayoutOf(edition).*look.cell;
            SCOPED_TRACE(look.header);
            EXPECT_TRUE(columns.insert(col).second) << "column " << col << " holds two cells";
            EXPECT_EQ(g.text(0, col), look.header);
            EXPECT_EQ(g.colWidth(col), look.width);
            EXPECT_EQ(g.colAlignment(col), look.align);
            EXPECT_EQ(g.text(1, col), look.posted);
        }
    }
}

TEST_F(Journal, GridsAfterSetUp) {
    const GridCase cases[] = {
        {"Form3", 2, 8,
         {"日付", "ＮＯ", "相手科目", "摘要", "借方金額", "貸方金額", "残高", ""},
         {650, 650, 2000, 3300, 1450, 1450, 1450, 0},
         {R, R, L, L, R, R, R, R}},
        {"Form27", 3600, 10,
         {"日付", "ＮＯ", "相手科目", "消費税", "摘要", "借方金額", "貸方金額", "残高", "", ""},
         {700, 700, 1800, 1000, 3000, 1500, 1500, 1500, 0, 0},
         {R, R, L, L, L, R, R, R, G, G}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto& g = grid(c.form);
        EXPECT_EQ(g.rows(), c.rows);
        EXPECT_EQ(g.cols(), c.cols);
        EXPECT_EQ(g.fixedRows(), 1);
        EXPECT_EQ(g.fixedCols(), 0);
        EXPECT_EQ(Headers(g), c.headers);
        EXPECT_EQ(Widths(g), c.widths);
        // The hidden columns of the tax-edition ledger keep the grid's default alignment.
        EXPECT_EQ(Alignments(g), c.aligns);
        // No entry row is written.
        for (int row : {1, c.rows - 1})
            for (int col = 0; col < c.cols; ++col) EXPECT_EQ(g.text(row, col), "") << row << "," << col;
    }
}

TEST_F(Journal, TaxJournalListsAndLabelsAfterSetUp) {
    auto& f = system.form("Form25");
    const std::vector<std::string> classes = {"課税", "軽課税", "非課税", "免税", "不課税"};
    for (const char* list : {"List1", "List2"}) {
        EXPECT_EQ(f.list(list).items, classes) << list;
        EXPECT_EQ(f.list(list).selected, -1) << list;
        EXPECT_EQ(f.list(list).text(), "") << list;
    }
    EXPECT_EQ(f.label("Label16").caption, "***");
    EXPECT_EQ(f.label("Label12").caption, "");
    EXPECT_EQ(f.label("Label14").caption, "");
    EXPECT_EQ(f.label("Label12").foreColor, ui::colors::red);
    EXPECT_TRUE(f.textBox("Text4").readOnly);
    EXPECT_EQ(f.textBox("Text4").text, "修正の場合、「登録ＯＫ」を押さずに、必ず「修正ＯＫ」をクリック");
}

// The edition start writes the counter into the labels; the screen comes into being at that touch,
// its set-up runs first and only once, and the set-up leaves the labels to the caller.
TEST_F(Journal, FirstTouchCreatesTheScreenAndRunsItsSetUpOnce) {
    struct Case {
        std::string formName;
        books::Edition edition;
        std::vector<std::string> labels;
    };
    for (const auto& [formName, edition, labels] : {Case{"form2", books::Edition::NoTax, {"Label12", "Label13"}},
                                                    Case{"Form25", books::Edition::Tax, {"Label14"}}}) {
        SCOPED_TRACE(formName);
        ASSERT_FALSE(system.forms.created(formName));
        for (const auto& label : labels) system.form(formName).label(label).caption = "12";
        ASSERT_TRUE(system.forms.created(formName));
        auto& g = grid(formName);
        EXPECT_EQ(g.text(0, 0), "ＮＯ");

        // A later touch finds the same screen: nothing is set up or written again.
        g.setColWidth(1, 0);
        WriteJournal(edition, {{5, 1, "110"}});
        for (const auto& label : labels) EXPECT_EQ(system.form(formName).label(label).caption, "12");
        EXPECT_EQ(grid(formName).colWidth(1), 0);
        EXPECT_EQ(grid(formName).text(0, 0), "ＮＯ");
        EXPECT_EQ(grid(formName).text(5, 1), "110");
        EXPECT_EQ(grid(formName).rows(), 6000);
    }
    EXPECT_FALSE(system.form("form2").label("Label13").visible());
}

// The journal screen shows the journal as the books hold it, whenever it is made: made after the
// statements button loaded the journal (the screen hidden and not yet made), it shows the loaded rows,
// the counter in its voucher labels and its current cell home (row 1, column 0), as a screen that
// existed during the load; made where no load ran, it keeps the current cell it is built with.
TEST_F(Journal, AScreenMadeAfterTheLoadShowsTheJournalWithItsCurrentCellHome) {
    struct Case {
        bool tax;
        const char *journalFile, *counterFile, *line, *editionButton, *menu, *statementsButton, *form;
        std::vector<const char*> voucherLabels;
    };
    const Case cases[] = {
        {false, "data03ca.txt", "data03no.txt", "1\t110\t100\t現金\t700\t売上\t5,000\t売上", "Command1", "Form13",
         "Command3", "form2", {"Label12", "Label13"}},
        {true, "data03ca2.txt", "data03no2.txt", "1\t110\t100\t現金\t不課税\t700\t売上\t課税\t5,500\t売上",
         "Command2", "Form19", "Command6", "Form25", {"Label14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ui::HeadlessDesktop screen;
        const auto folder = dir_ / c.form;
        std::filesystem::create_directories(folder);
        WriteCp932(folder / c.journalFile, std::string(c.line) + "\r\n");
        WriteCp932(folder / c.counterFile, "1\r\n");
        {
            Program fresh(screen, books::DataFolder{folder});
            const auto& built = fresh.form(c.form).grid();
            EXPECT_EQ(std::pair(built.row(), built.col()), std::pair(0, 0));
        }
        Program run(screen, books::DataFolder{folder});
        run.start();
        run.form("Form1").option("Option2").click();
        run.form("Form1").button("Command1").click();
        run.form("Form18").button(c.editionButton).click();
        run.form(c.menu).button(c.statementsButton).click();
        ASSERT_EQ(run.forms.find(c.form), nullptr) << "the load makes no journal screen";

        auto& form = run.form(c.form);
        EXPECT_EQ(form.grid().rowText(1), c.line);
        EXPECT_EQ(std::pair(form.grid().row(), form.grid().col()), std::pair(1, 0));
        for (const char* label : c.voucherLabels) EXPECT_EQ(form.label(label).caption, "2") << label;
    }
}

}  // namespace
}  // namespace qurel::testing
