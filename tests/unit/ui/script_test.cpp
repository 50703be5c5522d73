#include "script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace qurel::script {
namespace {

struct Result {
    int status;
    std::string out, err;
};

Result RunText(const std::string& text) {
    auto dir = std::filesystem::temp_directory_path() / ("qurel-script-test-" + std::to_string(::getpid()));
    std::istringstream in(text);
    std::ostringstream out, err;
    int status = Run(in, out, err, Options{dir, {}});
    std::filesystem::remove_all(dir);
    return {status, out.str(), err.str()};
}

TEST(Script, ExitStatusTellsRanFailedOrBroken) {
    struct Case {
        const char* script;
        int status;
        const char* err;
    } cases[] = {
        {"# comment\n\nshow forms\n", 0, ""},
        {"expect Form1.Label8 x\n", 1, "line 1: expect Form1.Label8: wanted 'x', got ''\n"},
        {"show forms\nclick Nowhere.Command1\n", 2, "line 2: unknown form Nowhere\n"},
        {"click Form1.Command9\n", 2, "line 1: unknown control Form1.Command9\n"},
        {"frobnicate\n", 2, "line 1: unknown action 'frobnicate'\n"},
        {"answer printer maybe\n", 2, "line 1: expected 'answer printer ok|cancel', 'answer save PATH|cancel' or 'answer confirm yes|no'\n"},
        {"select Form1.Label8 x\n", 2, "line 1: Form1.Label8 is not a list\n"},
    };
    for (const auto& c : cases) {
        auto r = RunText(c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

TEST(Script, TypeUnescapesAndShowEscapes) {
    auto r = RunText("type Form1.Label8 x\n");  // a label is no text box
    EXPECT_EQ(r.status, 2);
    r = RunText("echo one\nshow Form18.Label2\n");
    EXPECT_EQ(r.out, "one\n消費税の対応版の選択\n");
}

}  // namespace
}  // namespace qurel::script
