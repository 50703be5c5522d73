// The journal screens and the ledger screens as their set-up leaves them, and their first touch.
#include "screens_fixture.h"

namespace qurel::testing {
namespace {

using Journal = ScreensTest;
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

TEST_F(Journal, GridsAfterSetUp) {
    const GridCase cases[] = {
        {"form2", 6000, 8,
         {"ＮＯ", "日付", "ｺｰﾄﾞ", "借方科目", "ｺｰﾄﾞ", "貸方科目", "金額", "摘要"},
         {500, 600, 650, 1800, 650, 1850, 1400, 4000},
         {R, R, R, L, R, L, R, L}},
        {"Form25", 6000, 10,
         {"ＮＯ", "日付", "コード", "借方科目", "消費税", "コード", "貸方科目", "消費税", "金額", "摘要"},
         {600, 600, 600, 1500, 800, 600, 1500, 800, 1500, 3500},
         {R, R, R, L, R, R, L, R, R, L}},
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
    for (const auto& [formName, labels] : {std::pair<std::string, std::vector<std::string>>{"form2", {"Label12", "Label13"}},
                                           {"Form25", {"Label14"}}}) {
        SCOPED_TRACE(formName);
        ASSERT_FALSE(system.forms.created(formName));
        for (const auto& label : labels) system.form(formName).label(label).caption = "12";
        ASSERT_TRUE(system.forms.created(formName));
        auto& g = grid(formName);
        EXPECT_EQ(g.text(0, 0), "ＮＯ");

        // A later touch finds the same screen: nothing is written again.
        g.setText(0, 0, "changed");
        g.setText(5, 1, "110");
        for (const auto& label : labels) EXPECT_EQ(system.form(formName).label(label).caption, "12");
        EXPECT_EQ(grid(formName).text(0, 0), "changed");
        EXPECT_EQ(grid(formName).text(5, 1), "110");
        EXPECT_EQ(grid(formName).rows(), 6000);
    }
    EXPECT_FALSE(system.form("form2").label("Label13").visible());
}

}  // namespace
}  // namespace qurel::testing
