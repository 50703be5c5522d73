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
// with the commas and points inside a number.
std::vector<std::string> Phrases(std::string_view line);

}  // namespace qurel::ui
