// The name a Save dialog gives: one without an extension takes the extension of the filter's first
// pattern, on the headless desktop as on the Qt one (tests/qt/desktop_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "ui/headless.h"

namespace qurel::ui {
namespace {

TEST(SaveDialog, ANameWithoutAnExtensionTakesTheFirstPatterns) {
    const std::string text = "テキスト(*.txt)|*.txt|すべて(*.*)|*.*";
    struct Case {
        const char* typed;
        std::string filter;
        const char* given;
    } cases[] = {
        {"data03ca2", text, "data03ca2.txt"},
        {"/home/u/qurel/data03ca2", text, "/home/u/qurel/data03ca2.txt"},
        {"/home/u/my.books/data03ca2", text, "/home/u/my.books/data03ca2.txt"},  // a dot in a folder's name
        {"data03ca2.txt", text, "data03ca2.txt"},
        {"data03ca2.csv", text, "data03ca2.csv"},  // an extension of its own
        {"名前", "文書|*.doc;*.txt", "名前.doc"},
        {"data03ca2", "すべて(*.*)|*.*", "data03ca2"},  // a pattern without an extension
        {"data03ca2", "すべて|*", "data03ca2"},
        {"data03ca2", "", "data03ca2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " with " + c.filter);
        HeadlessDesktop desktop;
        desktop.saveAnswers = {c.typed};
        EXPECT_EQ(desktop.saveDialog(c.filter, "/home/u/qurel"), c.given);
    }
}

}  // namespace
}  // namespace qurel::ui
