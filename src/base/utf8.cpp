/*
 * Converts between UTF-8 bytes and code points, and measures or cuts UTF-8 text without decoding
 * it. Malformed bytes do not stop the decoder, which puts U+FFFD in their place and goes on.
 * Utf8Length and Utf8Substr find characters by skipping continuation bytes (10xxxxxx), so on
 * malformed text their count can differ from the decoder's.
 */
#include "base/utf8.h"

namespace qurel {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length: 0xE3 >> 4 is 14, so three bytes. A
        // continuation byte in first place gives 0.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // The length test keeps the inner loop inside the text. A sequence cut off at the end,
        // such as E3 81, yields two U+FFFD, one per byte.
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E3 81 82 starts as 3, becomes 0xC1, then
            // 0x3042.
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Advancing by one byte, not by len, saves a good character after a broken start: C3
            // 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Three groups of 4, 6 and 6 bits: 0x3042 becomes E3 81 82.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8Substr(std::string_view s, std::size_t first, std::size_t count) {
    std::size_t i = 0, index = 0;
    // Steps over one character: its first byte, then the continuation bytes that follow.
    auto advance = [&] {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++index;
    };
    while (i < s.size() && index < first) advance();
    // If the text ended before character `first`, begin is its size and the result is empty.
    // Below, npos is tested apart because first + npos would wrap round. For "aあb" with first 1
    // and count 1, bytes 1 to 3 are taken.
    std::size_t begin = i;
    while (i < s.size() && (count == std::string::npos || index < first + count)) advance();
    return std::string(s.substr(begin, i - begin));
}

bool IsWide(char32_t c) {
    // The range ending at U+FF60 leaves out the half-width katakana from U+FF61 on, which take one
    // column.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace qurel
