#include "ui/form.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qurel::ui
