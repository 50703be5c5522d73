#pragma once
// UTF-8 helpers: the system counts characters, not bytes, wherever it cuts or measures text.
#include <string>
#include <string_view>
#include <vector>

namespace qurel {

// Decodes UTF-8; an invalid byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);
// The number of characters.
std::size_t Utf8Length(std::string_view text);
// Characters [first, first + count) of the text.
std::string Utf8Substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
// Full-width (East Asian wide or fullwidth) characters take two columns.
bool IsWide(char32_t c);

}  // namespace qurel
