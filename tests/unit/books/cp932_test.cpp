#include "books/cp932.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/utf8.h"

namespace qurel::books {
namespace {

struct EncodeCase {
    std::string utf8;
    std::optional<std::string> bytes;
};

TEST(Cp932, EncodesOrRefuses) {
    const EncodeCase cases[] = {
        {"", std::string()},
        {"abc 123\t\r\n", "abc 123\t\r\n"},
        {"現　金", "\x8C\xBB\x81\x40\x8B\xE0"},
        {"山田　太郎", "\x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59"},
        {"ｱ", "\xB1"},                 // half-width katakana: one byte
        {"①Ⅰ", "\x87\x40\x87\x54"},   // vendor extensions
        {"髙", "\xFB\xFC"},
        {"〜", "\x81\x60"},           // wave dash and full-width tilde share one code
        {"～", "\x81\x60"},
        {"€", std::nullopt},
        {"😀", std::nullopt},
        {"\xEF\xBF\xBD", std::nullopt},  // U+FFFD itself
        {"ok\xFF", std::nullopt},        // invalid UTF-8
        {"\xE7\x8F", std::nullopt},      // truncated sequence
    };
    for (const auto& c : cases) EXPECT_EQ(ToCp932(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp932, ReportsWhereEncodingStopped) {
    std::size_t at = 99;
    EXPECT_FALSE(ToCp932("現金😀x", &at));
    EXPECT_EQ(at, 6u);
    at = 99;
    EXPECT_TRUE(ToCp932("現金", &at));
    EXPECT_EQ(at, 99u);
}

TEST(Cp932, DecodesAndReplacesBadBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\x8C\xBB\x81\x40\x8B\xE0", "現　金"},
        {"\xB1\xDF", "ｱﾟ"},
        {"\x80", "\uFFFD"},
        {"A\xFF" "B", "A\uFFFDB"},
        {"\x8C", "\uFFFD"},                 // lead byte cut off by the end
        {"\x81\x20", "\uFFFD "},            // lead byte with an invalid trail: only the lead is lost
        {"a\x8C\r\nb", "a\uFFFD\r\nb"},     // a line end is never swallowed
    };
    for (const auto& [bytes, utf8] : cases) EXPECT_EQ(FromCp932(bytes), utf8);
}

TEST(Cp932, StrictDecodingNamesTheFirstBadByte) {
    const std::pair<std::string, std::size_t> bad[] = {
        {"0123456789abcdef\x80", 16},                  // after a run of plain bytes longer than a word
        {"\x8C\xBB\x8B\xE0" "12345678\x81\x20", 12},  // a lead byte with an invalid trail
        {"abc\x8C", 3},                                 // a lead byte cut off by the end
        {"01234567\x8C\x7F" "abcdefgh", 8},            // a lead byte opening a word, its trail invalid
    };
    for (const auto& [bytes, offset] : bad) {
        std::size_t at = 99;
        EXPECT_FALSE(DecodeCp932(bytes, &at));
        EXPECT_EQ(at, offset);
        // The check without decoding stops at the same byte.
        EXPECT_EQ(FirstUndecodableByte(bytes), offset);
    }
    const std::string good = "0123456789\x8C\xBB\x8B\xE0\xB1\xDF" "end";
    EXPECT_EQ(DecodeCp932(good), "0123456789現金ｱﾟend");
    EXPECT_EQ(FirstUndecodableByte(good), std::string::npos);
    // Line by line into one buffer, the longer line first: each gives its own text alone.
    std::string buffer;
    EXPECT_EQ(DecodedCp932(good, buffer), "0123456789現金ｱﾟend");
    EXPECT_EQ(DecodedCp932("\x8C\xBB", buffer), "現");
    EXPECT_EQ(DecodedCp932("", buffer), "");
}

TEST(Cp932, CanHoldCharacters) {
    const std::pair<char32_t, bool> cases[] = {
        {U'A', true},       {U'\t', true},      {U'\0', true},     {U'現', true},    {U'\u3000', true},
        {U'ｱ', true},       {U'〜', true},      {U'¥', true},      {U'€', false},    {U'\uFFFD', false},
        {U'\u00E9', false}, {U'\U0001F600', false}, {char32_t{0xD800}, false}, {char32_t{0x110000}, false},
    };
    for (const auto& [c, held] : cases) EXPECT_EQ(Cp932CanHold(c), held) << static_cast<unsigned>(c);
}

TEST(Cp932, CanHoldTexts) {
    EXPECT_TRUE(Cp932CanHold(std::string_view("")));
    EXPECT_TRUE(Cp932CanHold(std::string_view("plain ASCII")));
    EXPECT_TRUE(Cp932CanHold(std::string_view("文房具代 ＡＢＣ商店")));
    EXPECT_FALSE(Cp932CanHold(std::string_view("café")));
    EXPECT_FALSE(Cp932CanHold(std::string_view("abc\xC0\x80")));  // overlong NUL is invalid UTF-8
}

// The per-character table must say exactly what the converter does.
TEST(Cp932, CharacterTableAgreesWithConverter) {
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string one;
        AppendUtf8(one, c);
        ASSERT_EQ(Cp932CanHold(c), ToCp932(one).has_value()) << std::hex << static_cast<unsigned>(c);
    }
}

// Whatever a file holds decodes to a text that encodes again and decodes to the same text, so the
// program's own saves round-trip.
TEST(Cp932, DecodedTextsRoundTrip) {
    auto check = [](const std::string& bytes) {
        std::string text = FromCp932(bytes);
        if (text.find("\uFFFD") != std::string::npos) return;  // not a character of the code page
        std::optional<std::string> again = ToCp932(text);
        ASSERT_TRUE(again.has_value()) << text;
        ASSERT_EQ(FromCp932(*again), text);
    };
    for (int b = 0; b < 256; ++b) check(std::string(1, static_cast<char>(b)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            check(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
}

}  // namespace
}  // namespace qurel::books
