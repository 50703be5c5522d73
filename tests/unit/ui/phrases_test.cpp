// Where a wrapped line may break: between phrases only.
#include <gtest/gtest.h>

#include <string>

#include "ui/phrases.h"
#include "base/utf8.h"

namespace qurel::ui {
namespace {

// The phrases joined by '|'.
std::string Joined(const std::string& line) {
    std::string out;
    for (const auto& phrase : Phrases(line)) out += (out.empty() ? "" : "|") + phrase;
    return out;
}

TEST(Phrases, BreakBetweenPhrasesNeverInsideAWordOrNumber) {
    const std::pair<const char*, const char*> cases[] = {
        // Numbers with their units, a middle dot between two amounts, a digit after hiragana.
        {"青色申告特別控除額を選択してください。　６５万円・１０万円 どちらか1つ。",
         "青色申告特別控除額を|選択してください。　|６５万円・|１０万円 |どちらか|1つ。"},
        // A katakana word stays whole; it starts a phrase after hiragana.
        {"7月から順番にクリックしてください", "7月から|順番に|クリックしてください"},
        {"指示どうりゆっくりクリックしてください。", "指示どうりゆっくり|クリックしてください。"},
        // The honorifics お and ご head the word after them; "。" stays with its sentence.
        {"控えは利用者ご自身でお取りください。", "控えは|利用者|ご自身で|お取りください。"},
        // A number's commas and points, a list number and its point, a Latin word.
        {"金額は1,234,567円です", "金額は|1,234,567円です"},
        {"３．データは、この機械の README にあります。", "３．データは、|この|機械の |README |にあります。"},
        {"Ｖｅｒ 10.04", "Ｖｅｒ |10.04"},
        // Brackets: a break before the opening one, none after it or before the closing one.
        {"一般用（税務申告と同じ名称を使用）", "一般用|（税務申告と|同じ|名称を|使用）"},
        // No line begins with a small kana or a prolonged sound mark.
        {"メニューのチェック", "メニューの|チェック"},
        // Blanks stay at the end of the phrase they follow; a leading blank joins the first phrase.
        {"　見出し　二つ", "　見出し　|二つ"},
        {"", ""},
    };
    for (const auto& [line, phrases] : cases) EXPECT_EQ(Joined(line), phrases) << line;
}

TEST(Phrases, NoPhraseIsOneCharacterAlone) {
    // "を" alone after a kanji run, "は" between two kanji runs: each joins the phrase before it, a
    // lone first character the phrase after it.
    const std::pair<const char*, const char*> cases[] = {
        {"額を", "額を"},
        {"あ漢字", "あ漢字"},
        {"してくださいね漢", "してくださいね漢"},
        {"漢字のい", "漢字のい"},
        {"す漢字の", "す漢字の"},
        {"い。", "い。"},
    };
    for (const auto& [line, phrases] : cases) EXPECT_EQ(Joined(line), phrases) << line;
    for (const char* line : {"控えは利用者ご自身でお取りください。", "あ漢字かな", "ご確認の上、お申込ください"})
        for (const auto& phrase : Phrases(line)) EXPECT_GT(Utf8Length(phrase), 1u) << line << ": " << phrase;
}

TEST(Phrases, AVerbsStemKanaStaysInsideItsCompoundWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"置き換えると、この内容は消えます。", "置き換えると、|この|内容は|消えます。"},
        {"お問い合わせの前に", "お問い合わせの|前に"},
        {"取り消しは振り込み手数料込みです", "取り消しは|振り込み手数料込みです"},
        // A particle or an ending that closes a phrase still ends it.
        {"全て訂正が終わると", "全て|訂正が|終わると"},
        {"同じ名称を使用", "同じ|名称を|使用"},
    };
    for (const auto& [line, phrases] : cases) EXPECT_EQ(Joined(line), phrases) << line;
}

// Laid out to wrap in its box, a text loses the line breaks that fall inside a phrase; the breaks
// between phrases, between sentences, before an indented paragraph or a list item, next to an empty
// line and at the end stay, each as the text has it.
TEST(Phrases, ALineBreakInsideAPhraseIsJoined) {
    const std::pair<const char*, const char*> cases[] = {
        {"急ぎますと誤作\r\n動の原因になります。", "急ぎますと誤作動の原因になります。"},
        {"指定された月以外は\r\n表示できません。誤作\r\n動の原因になります。\r\n",
         "指定された月以外は\r\n表示できません。誤作動の原因になります。\r\n"},
        {"コード番号等は、選択\nした番号等をクリックし\nて、反転させてください",
         "コード番号等は、選択した番号等をクリックして、反転させてください"},
        {"中央の仕訳日\n記帳に転記されます。\n　修正は、伝票ＮＯを入力し", "中央の仕訳日記帳に転記されます。\n　修正は、伝票ＮＯを入力し"},
        {"ボタンを押してくだ\nさい。", "ボタンを押してください。"},
        {"入力画面\n　日付は半角です。", "入力画面\n　日付は半角です。"},
        {"「月」を押してください。他の\n月を押しますと誤作動します。", "「月」を押してください。他の\n月を押しますと誤作動します。"},
        {"入力してください。\r\n２．次に保存します。", "入力してください。\r\n２．次に保存します。"},
        {"見出し\n\n本文です", "見出し\n\n本文です"},
        {"一行\r二行", "一行二行"},
        {"", ""},
    };
    for (const auto& [text, laidOut] : cases) EXPECT_EQ(JoinBrokenPhrases(text), laidOut) << text;
}

}  // namespace
}  // namespace qurel::ui
