#include "screens/printout.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ui/form.h"
#include "ui/headless.h"

namespace qurel {
namespace {

TEST(CellRule, NamesAreCutByCharactersAndAmountsPrintWhole) {
    struct Case {
        CellRule rule;
        const char* cell;
        const char* printed;
    } cases[] = {
        {RightRule(5), "コードNO", "コードNO"},
        {RightRule(12), "開始残高", "開始残高"},
        {RightRule(5), "100", "100"},
        {RightRule(12), "0", "0"},
        {RightRule(12), "1,234,567,890", "1,234,567,890"},  // an amount never loses characters
        {RightRule(5), "", ""},
        {FirstRule(9), "勘定科目", "勘定科目"},
        {FirstRule(9), "一二三四五六七八九十", "一二三四五六七八九"},
        {FirstRule(4), "不課税", "不課税"},
        {FirstRule(9), "", ""},
        {DescriptionRule(4), "事務所家賃", "事務所家"},
        {DescriptionRule(20), "売上", "売上"},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyCellRule(c.rule, c.cell), c.printed) << c.cell;
}

// Half-width characters 100 twips wide, full-width ones 200, as on the headless printer.
int Width(std::string_view text) {
    ui::CapturePrinter device;
    return device.textWidthTwips(std::string(text));
}

TEST(FitFields, NamesAreCutBeforeTheNextFieldAndAmountsPushWhatFollows) {
    struct Case {
        const char* what;
        std::vector<ui::PrintField> in;
        std::vector<ui::PrintField> out;
    } cases[] = {
        {"apart already: unchanged",
         {{1900, "現金", true}, {3600, "     0", false}},
         {{1900, "現金", true}, {3600, "     0", false}}},
        {"a name is cut one blank before the amount's first character, the amount's blanks are room",
         {{1900, "青色申告特別控除前", true}, {3600, " -12,340,678", false}},
         {{1900, "青色申告特別控除", true}, {3600, " -12,340,678", false}}},
        {"a name that leaves no room is dropped whole",
         {{3500, "現金", true}, {3500, "-2,147,483,648", false}},
         {{3500, "", true}, {3500, "-2,147,483,648", false}}},
        {"an amount never loses a character: the field after it moves right",
         {{4400, "-2,147,483,648", false}, {5600, "  640", false}, {6400, "合計", true}},
         {{4400, "-2,147,483,648", false}, {5700, "  640", false}, {6400, "合計", true}}},
        {"fields come in any order and keep it",
         {{3600, "1,000", false}, {1900, "一二三四五六七八九", true}},
         {{3600, "1,000", false}, {1900, "一二三四五六七八", true}}},
        {"blanks alone are no obstacle",
         {{1900, "一二三四五六七八九十", true}, {3000, "     ", false}, {4100, "1", false}},
         {{1900, "一二三四五六七八九十", true}, {3000, "     ", false}, {4100, "1", false}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::FitFields(c.in, Width);
        ASSERT_EQ(c.in.size(), c.out.size());
        for (std::size_t i = 0; i < c.in.size(); ++i) {
            EXPECT_EQ(c.in[i].x, c.out[i].x) << i;
            EXPECT_EQ(c.in[i].text, c.out[i].text) << i;
        }
    }
}

// The type of a printout: the largest at which each name has room for its count of full-width
// characters and a blank before the next field's position, at the headless printer's 10 twips a
// half-width character per point.
TEST(PrintoutType, TheLargestAtWhichEveryNameHasRoomForItsCount) {
    struct Case {
        const char* what;
        std::vector<PrintColumn> columns;
        double type;
    } cases[] = {
        {"room at the usual type: 1900 + 9 x 200 + a blank of 100 reach 3800",
         {{0, 900, RightRule(5)}, {1, 1900, FirstRule(9)}, {2, 3800, RightRule(11)}}, 10},
        {"room from 9.5 points: 1900 + 9 x 190 + 95",
         {{0, 900, RightRule(5)}, {1, 1900, FirstRule(9)}, {2, 3705, RightRule(11)}}, 9.5},
        {"the balance sheets' columns: 1900 + 9 x 170 + 85 is the first to end by 3600",
         {{0, 900, RightRule(5)}, {1, 1900, FirstRule(9)}, {2, 3600, RightRule(11)}, {4, 6100, FirstRule(9)},
          {5, 7800, RightRule(11)}},
         8.5},
        {"every name counts: the second has room at 9 points only",
         {{1, 1900, FirstRule(9)}, {2, 4000, RightRule(11)}, {4, 6100, FirstRule(9)}, {5, 7810, RightRule(11)}}, 9},
        {"no room at any type: the smallest", {{1, 1900, FirstRule(15)}, {2, 3900, RightRule(11)}}, 8.5},
        {"a description asks for no room", {{1, 1900, FirstRule(4)}, {3, 2800, DescriptionRule(20)}, {4, 4000, RightRule(11)}}, 10},
        {"the field after a name is the next by position, in any order of printing",
         {{2, 3600, RightRule(11)}, {1, 1900, FirstRule(9)}, {0, 900, RightRule(5)}}, 8.5},
        {"a name that ends the line has the page's room", {{0, 900, RightRule(5)}, {1, 1900, FirstRule(15)}}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::CapturePrinter device;
        ui::Printer printer(device);
        EXPECT_EQ(PrintoutTypeSize({"", 0, c.columns}, printer), c.type);
        EXPECT_EQ(device.typeSize, c.type) << "the printer is left at the type chosen";
    }
}

// A printout prints in its type: the widths and the lines follow it.
TEST(PrintoutType, APrintoutIsPrintedInItsType) {
    ui::HeadlessDesktop desktop;
    ui::Grid grid(2, 3);
    grid.setText(1, 0, "330");
    grid.setText(1, 1, "事業主貸");
    grid.setText(1, 2, "0");
    desktop.printerAnswers = {true};
    PrintGrid(desktop, grid, {"貸借対照表", 3000, {{0, 900, RightRule(5)}, {1, 1900, FirstRule(9)}, {2, 3600, RightRule(11)}}});
    std::vector<std::string> printed;
    for (const auto& i : desktop.device.items)
        if (i.kind == ui::CapturePrinter::Item::Text && i.y > 1500)
            printed.push_back(std::to_string(i.x) + " " + std::to_string(i.y) + " " + i.text);
    // At 8.5 points: the second line 204 twips below the first, the code ending at 900 + 5 x 85,
    // the amount at 3600 + 11 x 85.
    EXPECT_EQ(printed, (std::vector<std::string>{"1070 1704 330", "1900 1704 事業主貸", "4450 1704 0"}));
}

struct PrintFixture : ::testing::Test {
    ui::HeadlessDesktop desktop;
    ui::FormRegistry forms{desktop};
    // Names of up to 9 characters: the printer's usual type of 10 points has room for them.
    PrintoutDescription description{"損益計算書", 2200, {{0, 900, RightRule(5)}, {1, 1900, FirstRule(9)},
                                                         {2, 3900, RightRule(11)}}};
    void SetUp() override {
        forms.define("P", {[](ui::Form& f) {
                               f.addGrid("MSFlexGrid1", 3, 3);
                               f.addDialog("CommonDialog1");
                               f.addButton("Command2", "印　刷");
                           },
                           [](ui::Form& f) {
                               auto& g = f.grid();
                               g.setText(0, 0, "コード");
                               g.setText(0, 1, "勘定科目");
                               g.setText(1, 0, "700");
                               g.setText(1, 1, "売上(収入)金額");
                               g.setText(2, 0, "710");
                               g.setText(2, 2, "123,456,789,012");
                           }});
        auto& f = forms["P"];
        f.button("Command2").onClick = [&f, this] { PrintGrid(desktop, f.grid(), description); };
    }
    std::vector<std::string> Printed() {
        std::vector<std::string> out;
        for (auto& i : desktop.device.items)
            out.push_back(i.kind == ui::CapturePrinter::Item::Text ? std::to_string(i.x) + " " + std::to_string(i.y) + " " + i.text
                          : i.kind == ui::CapturePrinter::Item::Page ? "page"
                                                                     : "end" + i.text);
        return out;
    }
};

TEST_F(PrintFixture, TitleThenEveryRowFromTheHeader) {
    desktop.printerAnswers = {true};
    forms["P"].button("Command2").click();
    // Codes end at 900 + 5 figures, amounts at 3900 + 11 figures: "123,456,789,012" is 15 characters
    // under right 11, whole, started four characters (400) left.
    EXPECT_EQ(Printed(), (std::vector<std::string>{
                             "2200 1000 損益計算書", "800 1500 コード", "1900 1500 勘定科目", "5000 1500 ",
                             "1100 1740 700", "1900 1740 売上(収入)金額", "5000 1740 ", "1100 1980 710",
                             "1900 1980 ", "3500 1980 123,456,789,012", "end"}));
    EXPECT_TRUE(desktop.messages.empty());
}

// Every text of a Right field ends where the field's n figures end: "0" and short amounts stand
// under the last figure of long ones, the header too; a text wider than the field reaches left.
TEST_F(PrintFixture, TheTextsOfARightColumnShareOneRightEdge) {
    description.columns = {{0, 900, RightRule(5)}, {2, 3600, RightRule(12)}};
    auto& g = forms["P"].grid();
    const std::vector<std::pair<std::string, int>> cells = {
        // cell, where it starts: 3600 + 12 figures of 100 twips end at 4800
        {"開始残高", 4000}, {"0", 4700}, {"1,234,567", 3900}, {"-123,456,789", 3600}, {"1,234,567,890,1", 3300}, {"", 4800}};
    g.setRows(static_cast<int>(cells.size()));
    for (std::size_t r = 0; r < cells.size(); ++r) {
        g.setText(static_cast<int>(r), 0, r == 0 ? "コード" : std::to_string(100 * r));
        g.setText(static_cast<int>(r), 2, cells[r].first);
    }
    desktop.printerAnswers = {true};
    forms["P"].button("Command2").click();
    std::vector<std::string> expected = {"2200 1000 損益計算書"};
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const int y = 1500 + 240 * static_cast<int>(r);
        // Codes end at 900 + 500: "コード" is six figures wide.
        const std::string code = r == 0 ? "コード" : std::to_string(100 * r);
        expected.push_back(std::to_string(1400 - (r == 0 ? 600 : 100 * static_cast<int>(code.size()))) + " " +
                           std::to_string(y) + " " + code);
        expected.push_back(std::to_string(cells[r].second) + " " + std::to_string(y) + " " + cells[r].first);
    }
    expected.push_back("end");
    EXPECT_EQ(Printed(), expected);
}

TEST_F(PrintFixture, CancelPrintsNothingAndSaysNothing) {
    desktop.printerAnswers = {false, true};
    forms["P"].button("Command2").click();
    EXPECT_TRUE(desktop.device.items.empty());
    EXPECT_TRUE(desktop.messages.empty());
    forms["P"].button("Command2").click();  // a later printout holds only its own title and rows
    EXPECT_EQ(Printed().front(), "2200 1000 損益計算書");
}

TEST_F(PrintFixture, LongPrintoutsBreakPagesAndRepeatTheHeader) {
    auto& g = forms["P"].grid();
    g.setRows(101);
    for (int r = 1; r <= 100; ++r) g.setText(r, 0, std::to_string(r));
    desktop.printerAnswers = {true};
    forms["P"].button("Command2").click();
    auto printed = Printed();
    auto page = std::find(printed.begin(), printed.end(), "page");
    ASSERT_NE(page, printed.end());
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "page"), 1);
    // The new page starts with the header row, then the row that did not fit.
    EXPECT_EQ(*(page + 1), "800 1000 コード");
    EXPECT_EQ(*(page + 4), "1200 1240 60");
    for (auto& i : desktop.device.items) EXPECT_LE(i.y + 240, desktop.device.pageHeight);
    // Every row is printed once: 101 rows + one repeated header, three columns each; the codes are
    // the texts left of the names' column.
    EXPECT_EQ(std::count_if(desktop.device.items.begin(), desktop.device.items.end(),
                            [](auto& i) { return i.kind == ui::CapturePrinter::Item::Text && i.y >= 1000 && i.x < 1900; }),
              102);
}

TEST_F(PrintFixture, APrinterFailureIsReportedAndTheDocumentDropped) {
    desktop.printerAnswers = {true};
    desktop.device.failNext = true;
    forms["P"].button("Command2").click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("プリンター"), std::string::npos);
    EXPECT_EQ(Printed().back(), "end(aborted)");
    EXPECT_EQ(forms["P"].grid().text(1, 0), "700");
}

}  // namespace
}  // namespace qurel
