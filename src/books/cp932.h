#pragma once
// Code page 932 (Japanese Shift_JIS with the vendor extensions), the encoding of every data file.
// Inside the program all text is UTF-8; text is converted only where it meets a file.
//
// The conversion is glibc's "CP932" converter. It maps several look-alike characters to one code
// (WAVE DASH and FULLWIDTH TILDE both to 0x8160, YEN SIGN and REVERSE SOLIDUS both to 0x5C, ...) and
// decodes each code to one fixed character, so a text read back from a file converts to the same
// bytes again: whatever the program has written itself round-trips unchanged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qurel::books {

// The text in code page 932; nullopt when some character cannot be held (or the UTF-8 is invalid).
// When failedAt is given, a failure stores there the byte offset in utf8 of the first such character.
std::optional<std::string> ToCp932(std::string_view utf8, std::size_t* failedAt = nullptr);

// The text of code page 932 bytes as UTF-8. A byte that does not decode becomes U+FFFD; never throws.
std::string FromCp932(std::string_view bytes);
// The same, strict: nullopt when a byte sequence does not decode; failedAt then receives the offset
// of its first byte.
std::optional<std::string> DecodeCp932(std::string_view bytes, std::size_t* failedAt = nullptr);

// The offset of the first byte that starts no character, as DecodeCp932 would stop at it; npos when
// every byte decodes. Nothing is decoded.
std::size_t FirstUndecodableByte(std::string_view bytes);
// The text of bytes that all decode (FirstUndecodableByte gave npos) as UTF-8, written into `buffer`
// (grown where it has no room, and reused by the next call); a byte that does not decode becomes
// U+FFFD, as in FromCp932. For one line after another without a buffer of the whole text.
std::string_view DecodedCp932(std::string_view bytes, std::string& buffer);

// Whether code page 932 can hold the character; a table lookup, cheap enough for every keystroke.
bool Cp932CanHold(char32_t c);
// Whether code page 932 can hold every character of the text (false for invalid UTF-8).
bool Cp932CanHold(std::string_view utf8);

}  // namespace qurel::books
