#include "books/engine/deduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"
#include "fixtures.h"

namespace qurel::books {
namespace {

struct Case {
    std::string line43, item, line44, line45;
};

TEST(Deduction, TheTable) {
    const std::vector<Case> cases = {
        {"-50,000", "650,000", "0", "-50,000"},
        {"-50,000", "100,000", "0", "-50,000"},
        {"-200,000", "650,000", "0", "-200,000"},
        {"0", "650,000", "0", "0"},
        {"0", "100,000", "0", "0"},
        {"50,000", "650,000", "50,000", "0"},
        {"80,000", "100,000", "80,000", "0"},
        {"99,999", "100,000", "99,999", "0"},
        {"100,000", "100,000", "100,000", "0"},
        {"100,000", "650,000", "100,000", "0"},
        {"300,000", "100,000", "100,000", "200,000"},
        {"300,000", "650,000", "300,000", "0"},
        {"500,000", "100,000", "100,000", "400,000"},
        {"500,000", "650,000", "500,000", "0"},
        {"649,999", "650,000", "649,999", "0"},
        {"650,000", "650,000", "650,000", "0"},
        {"1,000,000", "650,000", "650,000", "350,000"},
        {"1,000,000", "100,000", "100,000", "900,000"},
        {"1,234,567", "650,000", "650,000", "584,567"},
        {"1,234,567", "100,000", "100,000", "1,134,567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line43 + " with " + c.item);
        auto grid = testing::StatementGrid(Edition::NoTax);
        grid.setText(43, 2, c.line43);
        ApplyDeduction(grid, 2, c.item, "Ｏ　Ｋ");
        EXPECT_EQ(grid.text(44, 2), c.line44);
        EXPECT_EQ(grid.text(45, 2), c.line45);
    }
}

TEST(Deduction, AMissingLine43WritesNothing) {
    for (const char* line43 : {"", "abc"}) {
        auto grid = testing::StatementGrid(Edition::Tax);
        grid.setText(43, 3, line43);
        grid.setText(44, 3, "old");
        grid.setText(45, 3, "old");
        EXPECT_THROW(ApplyDeduction(grid, 3, "650,000", "Ｏ　Ｋ"), Failure);
        EXPECT_EQ(grid.text(44, 3), "old");
        EXPECT_EQ(grid.text(45, 3), "old");
    }
}

TEST(Deduction, BelowTheSmallAmountTheListIsNotRead) {
    auto grid = testing::StatementGrid(Edition::NoTax);
    grid.setText(43, 2, "80,000");
    ApplyDeduction(grid, 2, "", "Ｏ　Ｋ");  // no item: not consulted below 100,000
    EXPECT_EQ(grid.text(44, 2), "80,000");
    EXPECT_EQ(grid.text(45, 2), "0");
}

TEST(Deduction, Clearing) {
    auto grid = testing::StatementGrid(Edition::NoTax);
    grid.setText(44, 2, "650,000");
    grid.setText(45, 2, "1");
    // Clearing leaves empty text, which differs from the "0" of a computed line.
    ClearDeduction(grid, 2);
    EXPECT_EQ(grid.text(44, 2), "");
    EXPECT_EQ(grid.text(45, 2), "");
}

}  // namespace
}  // namespace qurel::books
