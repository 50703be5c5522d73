// A screen's grid watching a bulk step of the books on the table it shows (GridWatch), and the
// layout paste into a report screen's own grid (PasteTableText): the redraw is off while the step
// writes, and afterwards, also after a failure, it is on and the current cell is row 1, column 0.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "books/table_file.h"
#include "books/table_watch.h"
#include "screens/grid_files.h"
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
    EXPECT_THROW(PasteTableText(books::ReadTableFile(dir_ / "t.txt"), dir_ / "t.txt", grid), Failure);
    EXPECT_EQ(grid.text(2, 0), "b") << "the rows it could fill";
    ExpectAtHome(grid);
    PasteTableText(books::ReadTableFile(dir_ / "missing.txt", true), dir_ / "missing.txt", grid);
    ExpectAtHome(grid);
}

}  // namespace
}  // namespace qurel
