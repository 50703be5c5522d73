#include "ui/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless.h"

namespace qurel::ui {
namespace {

struct Fixture : ::testing::Test {
    HeadlessDesktop desktop;
    FormRegistry forms{desktop};
    int loads = 0;
    void SetUp() override {
        forms.define("A", {[](Form& f) {
                               f.addLabel("Label1", "design");
                               f.addButton("Command1", "go");
                               f.addOption("Option1", "Frame1");
                               f.addOption("Option2", "Frame1");
                               f.addOption("Option3", "Frame2");
                               f.addTextBox("Text1");
                           },
                           [this](Form& f) {
                               ++loads;
                               f.label("Label1").caption += "+load";
                           }});
        forms.define("B", {[](Form& f) { f.addLabel("Label1"); }, {}});
    }
};

TEST_F(Fixture, FirstTouchCreatesTheFormAndRunsItsSetUpOnce) {
    EXPECT_FALSE(forms.created("A"));
    EXPECT_EQ(forms["A"].label("Label1").caption, "design+load");
    forms["A"].label("Label1").caption = "kept";
    forms["A"].show();
    forms["A"].hide();
    EXPECT_EQ(forms["A"].label("Label1").caption, "kept");
    EXPECT_EQ(loads, 1);
    EXPECT_THROW(forms["A"].label("Label9"), ProgramError);
    EXPECT_THROW(forms["A"].button("Label1"), ProgramError);
    EXPECT_THROW(forms["Z"], ProgramError);
}

// Finding reads without opening: a form not opened yet stays unbuilt and its set-up does not run,
// and an unknown name is simply not found.
TEST_F(Fixture, FindingAFormNeverOpensIt) {
    EXPECT_EQ(forms.find("A"), nullptr);
    EXPECT_EQ(forms.find("Z"), nullptr);
    EXPECT_FALSE(forms.created("A"));
    EXPECT_EQ(loads, 0);
    Form& opened = forms.get("A");
    EXPECT_EQ(forms.find("A"), &opened);
    EXPECT_EQ(forms.find("B"), nullptr);
    EXPECT_EQ(loads, 1);
}

TEST_F(Fixture, ShowKeepsZOrderAndBringsToFront) {
    forms["A"].show();
    forms["B"].show();
    forms["A"].show();
    ASSERT_EQ(forms.visibleForms().size(), 2u);
    EXPECT_EQ(forms.visibleForms()[0]->name(), "B");
    EXPECT_EQ(forms.visibleForms()[1]->name(), "A");
    forms["B"].hide();
    EXPECT_FALSE(forms["B"].visible());
}

// A form that opens takes the focus its form starts with, each time it opens; one brought to the front
// keeps the focus where the user left it.
TEST_F(Fixture, AFormThatOpensTakesItsFirstFocus) {
    Form& a = forms["A"];
    a.firstFocus = "Text1";
    a.setFocus(&a.control("Command1"));
    a.show();
    EXPECT_EQ(a.focus(), &a.control("Text1"));
    a.setFocus(&a.control("Command1"));
    forms["B"].show();
    a.show();
    EXPECT_EQ(a.focus(), &a.control("Command1"));
    a.hide();
    a.show();
    EXPECT_EQ(a.focus(), &a.control("Text1"));
}

// A form that opens enters its first box as the Tab key enters one: the text the box holds is
// selected, and keys typed at once replace it; the keys after them go in at the caret. The selection
// goes with the focus, and a form brought to the front keeps its box as the user left it; an empty
// box holds no selection.
TEST_F(Fixture, AFormThatOpensSelectsTheTextOfItsFirstBox) {
    Form& a = forms["A"];
    a.firstFocus = "Text1";
    auto& box = a.textBox("Text1");
    a.show();
    EXPECT_FALSE(box.textSelected);
    EXPECT_TRUE(box.typeKeys("110"));
    a.hide();

    a.show();
    EXPECT_TRUE(box.textSelected);
    EXPECT_EQ(box.caret, 3);
    EXPECT_TRUE(box.typeKeys("70"));
    EXPECT_FALSE(box.textSelected);
    EXPECT_TRUE(box.typeKeys("0"));
    EXPECT_EQ(box.text, "700");
    EXPECT_EQ(box.caret, 3);

    a.hide();
    a.show();
    ASSERT_TRUE(box.textSelected);
    forms["B"].show();
    a.show();
    EXPECT_TRUE(box.textSelected) << "brought to the front, not opened";
    a.setFocus(&a.control("Command1"));
    EXPECT_FALSE(box.textSelected) << "the focus left the box";
    a.setFocus(&box);
    box.caret = 1;
    EXPECT_TRUE(box.typeKeys("1"));
    EXPECT_EQ(box.text, "7100");
}

// A form shown on top of another goes when that one is hidden, and so does one on top of it; hiding
// the page alone leaves its opener, and a page shown again plainly stands on nothing.
TEST_F(Fixture, HidingAFormHidesWhatStandsOnIt) {
    forms.define("C", {[](Form& f) { f.addLabel("Label1"); }, {}});
    forms["A"].show();
    forms["B"].showOnTop(forms["A"]);
    forms["C"].showOnTop(forms["B"]);
    EXPECT_EQ(forms["C"].opener(), &forms["B"]);
    forms["A"].hide();
    EXPECT_TRUE(forms.visibleForms().empty());
    EXPECT_EQ(forms["B"].opener(), nullptr);

    forms["A"].show();
    forms["B"].showOnTop(forms["A"]);
    forms["B"].hide();
    ASSERT_EQ(forms.visibleForms().size(), 1u);
    EXPECT_EQ(forms.visibleForms()[0]->name(), "A");
    forms["B"].show();
    forms["A"].hide();
    ASSERT_EQ(forms.visibleForms().size(), 1u);
    EXPECT_EQ(forms.visibleForms()[0]->name(), "B");
}

TEST_F(Fixture, OptionsAreExclusiveWithinTheirFrame) {
    auto& f = forms["A"];
    f.option("Option3").setValue(true);
    f.option("Option1").click();
    f.option("Option2").click();
    EXPECT_FALSE(f.option("Option1").value());
    EXPECT_TRUE(f.option("Option2").value());
    EXPECT_TRUE(f.option("Option3").value());
}

TEST_F(Fixture, AnUnguardedFailureIsShownAndTheProgramGoesOn) {
    auto& f = forms["A"];
    f.button("Command1").onClick = [&] {
        f.label("Label1").caption = "written";
        throw Failure("ファイルが見つかりません: x");
    };
    f.button("Command1").click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("ファイルが見つかりません: x"), std::string::npos);
    EXPECT_EQ(f.label("Label1").caption, "written");
}

// An event raised by another event's code (a handler that clicks a button) runs at once, inside the
// event that raised it: the raising handler goes on with its effects in place, the windows are
// refreshed once, when the outer event ends, and a failure in the inner event abandons the outer one
// too and is shown once. The next event is an event of its own again.
TEST(NestedEvents, RunInsideTheEventThatRaisedThem) {
    struct CountingDesktop : HeadlessDesktop {
        int refreshes = 0;
        void refresh(FormRegistry&) override { ++refreshes; }
    } desktop;
    FormRegistry forms{desktop};
    std::vector<std::string> steps;
    bool innerFails = false;
    forms.define("A", {[&](Form& f) {
                           f.addButton("Command1", "outer").onClick = [&, form = &f] {
                               steps.push_back("outer");
                               form->button("Command2").click();
                               steps.push_back("outer again, refreshes " + std::to_string(desktop.refreshes));
                           };
                           f.addButton("Command2", "inner").onClick = [&] {
                               steps.push_back("inner");
                               if (innerFails) throw Failure("内側の失敗");
                           };
                       },
                       {}});
    auto& form = forms["A"];
    using Steps = std::vector<std::string>;

    form.button("Command1").click();
    EXPECT_EQ(steps, (Steps{"outer", "inner", "outer again, refreshes 0"}));
    EXPECT_EQ(desktop.refreshes, 1);
    EXPECT_TRUE(desktop.messages.empty());

    steps.clear();
    innerFails = true;
    form.button("Command1").click();
    EXPECT_EQ(steps, (Steps{"outer", "inner"}));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("内側の失敗"), std::string::npos);
    EXPECT_EQ(desktop.refreshes, 2);

    steps.clear();
    desktop.messages.clear();
    form.button("Command2").click();
    EXPECT_EQ(steps, (Steps{"inner"}));
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.refreshes, 3);
}

// A failure shows under the generic words of an abandoned operation; a notice (a step to take
// first) shows its own text alone.
TEST_F(Fixture, ANoticeShowsItsOwnTextAlone) {
    auto& f = forms["A"];
    forms.failurePrefix = "処理を中断しました。";
    forms.failureTitle = "トモリカ";
    for (bool notice : {false, true}) {
        desktop.messages.clear();
        f.button("Command1").onClick = [notice] {
            if (notice) throw Notice("先に１月を計算してください");
            throw Failure("先に１月を計算してください");
        };
        f.button("Command1").click();
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].title, "トモリカ");
        EXPECT_EQ(desktop.messages[0].text,
                  notice ? "先に１月を計算してください" : "処理を中断しました。\n先に１月を計算してください");
    }
}

TEST_F(Fixture, EndingTheProgramUnwindsTheEvent) {
    auto& f = forms["A"];
    bool after = false;
    f.button("Command1").onClick = [&] {
        desktop.endProgram();
        after = true;
    };
    EXPECT_THROW(f.button("Command1").click(), ProgramEnd);
    EXPECT_FALSE(after);
    EXPECT_TRUE(desktop.ended);
}

TEST_F(Fixture, TypingDropsRefusedCharacters) {
    forms.acceptsChar = [](char32_t c) { return c != U'x'; };
    auto& box = forms["A"].textBox("Text1");
    EXPECT_FALSE(box.type("axb"));
    EXPECT_EQ(box.text, "ab");
    EXPECT_TRUE(box.type("現金"));
    EXPECT_EQ(box.text, "現金");
    EXPECT_EQ(box.caret, 2);
}

TEST_F(Fixture, ListSelectionByText) {
    forms.define("L", {[](Form& f) {
                           auto& l = f.addList("List1");
                           l.addItem("650,000");
                           l.addItem("100,000");
                       },
                       {}});
    auto& list = forms["L"].list("List1");
    EXPECT_EQ(list.text(), "");
    EXPECT_FALSE(list.selectText("65"));
    EXPECT_TRUE(list.selectText("100,000"));
    EXPECT_EQ(list.text(), "100,000");
}

// The keyboard search finds the item that begins with what was typed, the blanks before each set
// aside, from the item given on and round to the first again.
TEST(ListSearch, FindsTheItemThatBeginsWithWhatWasTyped) {
    HeadlessDesktop desktop;
    FormRegistry forms{desktop};
    forms.define("L", {[](Form& f) { f.addList("List1").items = {" 940", " 950", "1040", "\t\u3000課税", "Abc", "   "}; },
                       {}});
    const auto& list = forms["L"].list("List1");
    struct Case {
        const char* typed;
        int from, found;
    };
    const Case cases[] = {
        {"9", 0, 0},     {"95", 0, 1},   {"950", 0, 1},  {"9501", 0, -1}, {" 95", 0, 1}, {"1", 0, 2},
        {"9", 1, 1},     {"9", 2, 0},    {"9", -1, 0},   {"9", 99, 0},    {"課", 0, 3},  {"ab", 0, 4},
        {"ABC", 5, 4},   {"", 0, -1},    {"  ", 0, -1},  {"2", 0, -1},    {"940", 0, 0}, {"\u3000940", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.typed << "' from " << c.from);
        EXPECT_EQ(list.findTyped(c.typed, c.from), c.found);
    }
    EXPECT_EQ(list.selected, -1) << "searching selects nothing by itself";
}

}  // namespace
}  // namespace qurel::ui
