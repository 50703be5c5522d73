#include "ui/phrases.h"

#include <algorithm>
#include <string_view>

#include "base/utf8.h"

namespace qurel::ui {

namespace {

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool IsKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x2FFFF) || In(c, U"々〆〇");
}
bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19); }
bool IsLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A);
}
bool IsWordCharacter(char32_t c) { return IsDigit(c) || IsLetter(c); }
bool IsOpening(char32_t c) { return In(c, U"([{「『（［｛〔【〈《〘〖‘“＜"); }
bool IsClosing(char32_t c) { return In(c, U")]}」』）］｝〕】〉》〙〗’”＞、。，．・：；！？,.:;!?…‥"); }
// A character that cannot begin a line: a closing mark, a small kana, a prolonged sound or an
// iteration mark.
bool StaysWithWhatPrecedes(char32_t c) {
    return IsClosing(c) || In(c, U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰー゛゜ゝゞヽヾ々");
}
bool IsHonorific(char32_t c) { return c == U'お' || c == U'ご'; }
// The kana that ends the stem of a verb inside a compound word (置き換え, 取り消し, 売り上げ); the
// particles and the endings that close a phrase on their own (に, て, で, じ of 同じ) are not among them.
bool IsStemKana(char32_t c) { return In(c, U"いきぎしちびみりえけげせべめれ"); }

// Whether the line may break before its character i (0 < i < size).
bool BreaksBefore(const std::u32string& line, std::size_t i) {
    const char32_t before = line[i - 1], c = line[i];
    const char32_t next = i + 1 < line.size() ? line[i + 1] : U'\0';
    if (IsBlank(c) || StaysWithWhatPrecedes(c)) return false;
    if (IsBlank(before)) return true;
    if (IsOpening(before)) return false;
    if (IsOpening(c)) return true;
    if (IsClosing(before)) {
        // The comma or point of a number, and the point after a number that heads a line ("３．").
        const bool afterDigit = i >= 2 && IsDigit(line[i - 2]);
        if (afterDigit && In(before, U",.，．") && IsDigit(c)) return false;
        if (afterDigit && In(before, U".．")) return false;
        return true;
    }
    if (IsWordCharacter(before) && IsWordCharacter(c)) return false;
    // An honorific prefix belongs to the word it heads.
    if (IsHonorific(c) && IsKanji(next)) return true;
    if (IsHonorific(before) && IsKanji(c)) return false;
    // A verb's stem kana alone between two kanji belongs to the compound word they make.
    if (IsKanji(c) && IsStemKana(before) && i >= 2 && IsKanji(line[i - 2])) return false;
    // A run of hiragana ends a phrase where a word of kanji, katakana, digits or letters begins.
    return IsHiragana(before) && (IsKanji(c) || IsKatakana(c) || IsWordCharacter(c));
}

// The characters of a phrase that are not blanks.
std::size_t Visible(const std::u32string& phrase) {
    return static_cast<std::size_t>(std::count_if(phrase.begin(), phrase.end(), [](char32_t c) { return !IsBlank(c); }));
}

}  // namespace

std::vector<std::string> Phrases(std::string_view text) {
    const std::u32string line = DecodeUtf8(text);
    std::vector<std::u32string> phrases;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= line.size(); ++i) {
        if (i < line.size() && !BreaksBefore(line, i)) continue;
        phrases.push_back(line.substr(start, i - start));
        start = i;
    }
    // A phrase of one character joins the phrase before it (the first one, the phrase after it).
    for (std::size_t i = 0; i < phrases.size() && phrases.size() > 1;) {
        if (Visible(phrases[i]) > 1) {
            ++i;
        } else if (i > 0) {
            phrases[i - 1] += phrases[i];
            phrases.erase(phrases.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            phrases[1].insert(0, phrases[0]);
            phrases.erase(phrases.begin());
        }
    }
    std::vector<std::string> out;
    out.reserve(phrases.size());
    for (const auto& phrase : phrases) out.push_back(EncodeUtf8(phrase));
    return out;
}

bool BreakFallsInsidePhrase(std::string_view before, std::string_view after) {
    if (before.empty() || after.empty() || IsBlank(DecodeUtf8(Utf8Substr(after, 0, 1)).front())) return false;
    std::string joined(before);
    joined += after;
    std::size_t end = 0;
    for (const auto& phrase : Phrases(joined)) {
        end += phrase.size();
        if (end >= before.size()) return end != before.size();
    }
    return false;
}

std::string JoinBrokenPhrases(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t lineStart = 0;  // where the line being laid out begins in `out`
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        out += text.substr(start, end - start);
        if (end == text.size()) break;
        const std::size_t next = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        const std::size_t nextEnd = std::min(text.find_first_of("\r\n", next), text.size());
        const std::string_view line = std::string_view(out).substr(lineStart);
        if (!BreakFallsInsidePhrase(line, text.substr(next, nextEnd - next))) {
            out += text.substr(end, next - end);
            lineStart = out.size();
        }
        start = next;
    }
    return out;
}

}  // namespace qurel::ui
