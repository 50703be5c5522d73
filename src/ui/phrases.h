#pragma once
// Where a line of Japanese text may break when it must wrap: between phrases, never inside a word,
// a number or a run of kana, and never so that a line would begin with a closing mark, a small kana
// or a prolonged sound mark, or end with an opening bracket.
#include <string>
#include <string_view>
#include <vector>

namespace qurel::ui {

// The phrases of one line (a text without line breaks), in order: joined they give the line back. A
// line may break between two phrases and nowhere else. A phrase ends with the blanks that follow it,
// and holds at least two characters besides them where the line has two, so a wrapped text never
// leaves one character alone on its last line.
//
// A phrase ends after a blank, a closing mark (、。・」） and the like) and a run of hiragana that
// another kind of character follows (the particle that ends a Japanese phrase); a new phrase starts at
// an opening bracket and at an honorific お or ご before a kanji. Digits and Latin letters make words,
// with the commas and points inside a number. A lone kana of a verb's stem between two kanji (置き換える,
// 問い合わせ, 振り込み) stays inside its word.
std::vector<std::string> Phrases(std::string_view line);

// Whether a line break of a text between the lines `before` and `after` falls inside a phrase: joined,
// the two lines would not break there. A break next to an empty line, and one before a line that opens
// with a blank (a paragraph of its own), falls between phrases.
bool BreakFallsInsidePhrase(std::string_view before, std::string_view after);

// A text as it is laid out to wrap in its box: each line break that falls inside a phrase goes, so that
// the phrase stands whole and the text wraps by phrases; the other line breaks stay as the text has
// them (CR LF, LF or CR). The breaks inside a phrase are the width of a box the text was written for,
// not part of the text; its characters stay as they are.
std::string JoinBrokenPhrases(std::string_view text);

}  // namespace qurel::ui
