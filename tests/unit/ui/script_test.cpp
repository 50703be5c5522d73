#include "script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
        {"type Form1.Label8 x\n", 2, "line 1: Form1.Label8 is not a text box\n"},
    };
    for (const auto& c : cases) {
        auto r = RunText(c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

// Each show line names what it shows: FORM.CONTROL = its text (escaped, as typed text is unescaped),
// a grid cell FORM(ROW,COL), a grid row FORM(ROW) with its cells joined by TAB, a whole grid as one
// such row line per row, and the focus as focus = FORM.CONTROL. expect still compares the bare text.
TEST(Script, ShowNamesWhatItShows) {
    const std::string journal =
        "click Form1.Option2\nclick Form1.Command1\nclick Form18.Command1\nclick Form13.Command2\n";
    const std::string ledger = journal + "click form2.Command5\n";
    const std::string head = "日付\tＮＯ\t相手科目\t摘要\t借方金額\t貸方金額\t残高\t";
    struct Case {
        const char* what;
        std::string script, out;
    } cases[] = {
        {"label", "echo one\nshow Form18.Label2\n", "one\nForm18.Label2 = 消費税の対応版の選択\n"},
        {"button", ledger + "show Form3.Command4\n", "Form3.Command4 = 印　刷\n"},
        {"text box", ledger + "type Form3.Text1 a\\tb\\\\c\nshow Form3.Text1\nexpect Form3.Text1 a\\tb\\\\c\n",
         "Form3.Text1 = a\\tb\\\\c\n"},
        {"cell", ledger + "show Form3.MSFlexGrid1(0,1)\nexpect Form3.MSFlexGrid1(0,1) ＮＯ\n", "Form3(0,1) = ＮＯ\n"},
        {"row", ledger + "show Form3.MSFlexGrid1(0)\n", "Form3(0) = " + head + "\n"},
        {"grid", ledger + "show Form3.MSFlexGrid1\n", "Form3(0) = " + head + "\nForm3(1) = \t\t\t\t\t\t\t\n"},
        // The focus: the form in front and the control that holds its focus, or the form alone.
        {"focus in a screen's first box", ledger + "show focus\n", "focus = Form3.Text1\n"},
        {"focus on the control clicked", ledger + "click Form3.Command3\nshow focus\n", "focus = Form3.Command3\n"},
        {"focus on the option clicked", "click Form1.Option2\nshow focus\n", "focus = Form1.Option2\n"},
        {"focus in the box typed into", journal + "type form2.Text3 x\nshow focus\n", "focus = form2.Text3\n"},
        {"no focus yet", "show focus\n", "focus = Form1\n"},
    };
    for (const auto& c : cases) {
        auto r = RunText(c.script);
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.what;
    }
}

// A user acts only on what the desktop shows: the driver refuses actions on a form that is not shown
// (without creating it) and on a hidden control of a shown form; looking at them stays allowed.
TEST(Script, ActsOnlyOnShownFormsAndVisibleControls) {
    const std::string noTaxJournal = "click Form1.Option2\nclick Form1.Command1\nclick Form18.Command1\nclick Form13.Command2\n";
    struct Case {
        std::string script;
        int status;
        const char* err;
    } cases[] = {
        {"click Form13.Command2\n", 2, "line 1: Form13 is not shown: a user cannot act on Form13.Command2\n"},
        {"type form2.Text1 120\n", 2, "line 1: form2 is not shown: a user cannot act on form2.Text1\n"},
        {"select Form6.List2 100\n", 2, "line 1: Form6 is not shown: a user cannot act on Form6.List2\n"},
        {"click Form1.Option2\nclick Form1.Command1\nclick Form1.Command1\n", 2,
         "line 3: Form1 is not shown: a user cannot act on Form1.Command1\n"},
        {noTaxJournal + "click form2.Label13\n", 2, "line 5: form2.Label13 is hidden: a user cannot act on it\n"},
        {"close Form13\n", 2, "line 1: Form13 is not shown: a user cannot close it\n"},
        {"show Form13.Command2\nexpect Form13.Label2 消費税非対応版\nshow forms\n", 0, ""},
        {noTaxJournal + "type form2.Text1 120\nexpect form2.Text1 120\n", 0, ""},
    };
    for (const auto& c : cases) {
        auto r = RunText(c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

// A refused edition start keeps the edition choice in front; its menu cannot be reached, so nothing
// of the refused files is written.
TEST(Script, RefusedStartLeavesNoRoadToTheMenu) {
    auto dir = std::filesystem::temp_directory_path() / ("qurel-script-refused-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string counter = "\xEF\xBB\xBF" "76\r\n";
    {
        std::ofstream(dir / "data03no.txt", std::ios::binary) << counter;
    }
    std::istringstream in("click Form1.Option2\nclick Form1.Command1\nclick Form18.Command1\nshow forms\nclick Form13.Command2\n");
    std::ostringstream out, err;
    int status = script::Run(in, out, err, Options{dir, {}});
    std::ifstream file(dir / "data03no.txt", std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out.str(), "Form18\n");
    EXPECT_EQ(err.str(), "line 5: Form13 is not shown: a user cannot act on Form13.Command2\n");
    EXPECT_EQ(after, counter);
}

// The close box does what the form says: a help page clicks its hidden back button, a screen ends the
// program. A restart is the program started again on the same data folder, at the consent screen.
TEST(Script, CloseAndRestart) {
    auto r = RunText("click Form1.Option2\nclick Form1.Command1\nclick Form18.Command4\nshow forms\nclose Form36\nshow forms\n"
                     "restart\nshow forms\nclose Form1\necho not reached\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Form18 Form36\nForm18\nForm1\n");
}

}  // namespace
}  // namespace qurel::script
