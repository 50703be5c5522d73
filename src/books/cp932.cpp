#include "books/cp932.h"

#include <iconv.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <cerrno>
#include <memory>

#include "base/failure.h"
#include "base/utf8.h"

namespace qurel::books {

namespace {

// One converter handle for the length of one conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw ProgramError(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Back to the initial state, after a conversion that stopped early.
    void reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much as it can; returns false with errno set when it stops early.
    bool run(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
        // iconv takes a non-const input pointer but never writes through it.
        char* src = const_cast<char*>(in);
        std::size_t rc = iconv(handle_, &src, &inLeft, &out, &outLeft);
        in = src;
        return rc != static_cast<std::size_t>(-1);
    }

private:
    iconv_t handle_;
};

// Encodes with a converter that the caller keeps; see ToCp932.
std::optional<std::string> Encode(Converter& conv, std::string_view utf8, std::size_t* failedAt) {
    // No character takes more bytes in code page 932 than in UTF-8.
    std::string out(utf8.size(), '\0');
    const char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (!conv.run(in, inLeft, dst, outLeft)) {
        if (errno == E2BIG) {  // cannot happen by the bound above, but stay safe
            std::size_t used = out.size() - outLeft;
            out.resize(out.size() + utf8.size() + 16);
            dst = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        if (failedAt) *failedAt = static_cast<std::size_t>(in - utf8.data());
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

// Which characters of the Basic Multilingual Plane code page 932 can hold (no character beyond it
// can be held). Built once, one character at a time through one converter: a single pass over all
// of them would be slower, since the converter backs up a long way after every refusal.
class HoldTable {
public:
    HoldTable() {
        Converter conv("CP932", "UTF-8");
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            std::string one;
            AppendUtf8(one, c);
            char out[8];
            const char* in = one.data();
            std::size_t inLeft = one.size();
            char* dst = out;
            std::size_t outLeft = sizeof out;
            if (conv.run(in, inLeft, dst, outLeft)) held_.set(c);
        }
    }

    bool holds(char32_t c) const { return c < 0x10000 && held_.test(c); }

private:
    std::bitset<0x10000> held_;
};

const HoldTable& Table() {
    static const HoldTable table;
    return table;
}

}  // namespace

std::optional<std::string> ToCp932(std::string_view utf8, std::size_t* failedAt) {
    Converter conv("CP932", "UTF-8");
    return Encode(conv, utf8, failedAt);
}

namespace {

// The converter's decoding of code page 932, one character at a time: every single byte, and every
// pair of a byte that starts no character of its own with a following byte, taken from the converter
// once, when a text first holds that pair (a year's journal holds a few hundred of the thousands of
// pairs). Code page 932 keeps no state between characters, so a text decodes by these lookups
// exactly as the converter decodes it whole.
class DecodeTable {
public:
    struct Char {
        std::array<char, 4> utf8{};
        std::uint8_t size = kUnknown;  // 0: does not decode
    };
    static constexpr std::uint8_t kUnknown = 0xFF;  // not asked of the converter yet

    DecodeTable() : conv_("UTF-8", "CP932") {
        for (int b = 0; b < 256; ++b) {
            const char one[] = {static_cast<char>(b)};
            const Char c = convert(std::string_view(one, 1));
            single_[static_cast<std::size_t>(b)] = c;
            if (b < 0x80 && !(c.size == 1 && c.utf8[0] == one[0])) asciiAsItIs_ = false;
        }
    }

    // Whether every byte below 0x80 decodes to itself, so that runs of them are copied as they are.
    bool asciiAsItIs() const { return asciiAsItIs_; }

    const Char& single(unsigned char b) const { return single_[b]; }
    const Char& pair(unsigned char first, unsigned char second) {
        auto& row = pairs_[first];
        if (!row) row = std::make_unique<std::array<Char, 256>>();
        Char& c = (*row)[second];
        if (c.size == kUnknown) {
            const char two[] = {static_cast<char>(first), static_cast<char>(second)};
            c = convert(std::string_view(two, 2));
        }
        return c;
    }

private:
    Char convert(std::string_view bytes) {
        Char c;
        c.size = 0;
        const char* in = bytes.data();
        std::size_t inLeft = bytes.size();
        char* dst = c.utf8.data();
        std::size_t outLeft = c.utf8.size();
        if (conv_.run(in, inLeft, dst, outLeft) && inLeft == 0)
            c.size = static_cast<std::uint8_t>(c.utf8.size() - outLeft);
        conv_.reset();
        return c;
    }

    Converter conv_;
    bool asciiAsItIs_ = true;
    std::array<Char, 256> single_{};
    std::array<std::unique_ptr<std::array<Char, 256>>, 256> pairs_{};  // by first byte, made at its first pair
};

DecodeTable& Decoding() {
    static DecodeTable table;
    return table;
}

// Decodes the bytes into `dst`, which has room for three bytes of UTF-8 per byte and a spare word
// (one byte gives at most three bytes of UTF-8, a half-width katakana; so does a pair; each character
// is copied as four bytes), and moves `dst` past what it wrote. At a byte that starts no character
// `invalid` is asked whether to go on (with U+FFFD for that one byte) or to stop, and the offset of
// the byte is returned; npos when all decoded.
template <class Invalid>
std::size_t DecodeInto(std::string_view bytes, char*& dst, Invalid invalid) {
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD
    auto& table = Decoding();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    const bool ascii = table.asciiAsItIs();
    while (i < n) {
        if (ascii) {
            // Plain bytes as they are: eight at a time while none of them has its top bit set, then
            // one at a time up to the next character.
            for (std::uint64_t word = 0; i + 8 <= n; i += 8, dst += 8) {
                std::memcpy(&word, bytes.data() + i, 8);
                if (word & 0x8080808080808080ULL) break;
                std::memcpy(dst, &word, 8);
            }
            while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80) *dst++ = bytes[i++];
        }
        // Characters until the next plain byte (every character when plain bytes need the table).
        while (i < n) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (ascii && b < 0x80) break;
            const DecodeTable::Char* c = &table.single(b);
            std::size_t length = 1;
            if (c->size == 0 && i + 1 < n) {
                c = &table.pair(b, static_cast<unsigned char>(bytes[i + 1]));
                length = 2;
            }
            if (c->size == 0) {
                if (!invalid()) return i;
                for (char ch : replacement) *dst++ = ch;
                ++i;
                continue;
            }
            std::memcpy(dst, c->utf8.data(), c->utf8.size());
            dst += c->size;
            i += length;
        }
    }
    return std::string_view::npos;
}

std::size_t DecodedRoom(std::size_t bytes) { return bytes * 3 + 4; }

// Decodes the bytes into `out` (see DecodeInto). The buffer is left uninitialised (clearing three
// times the text's size costs more than the copy into `out`).
template <class Invalid>
std::size_t Decode(std::string_view bytes, std::string& out, Invalid invalid) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(DecodedRoom(bytes.size()));
    char* dst = buffer.get();
    const std::size_t at = DecodeInto(bytes, dst, invalid);
    out.assign(buffer.get(), static_cast<std::size_t>(dst - buffer.get()));
    return at;
}

}  // namespace

std::string FromCp932(std::string_view bytes) {
    std::string out;
    Decode(bytes, out, [] { return true; });
    return out;
}

std::optional<std::string> DecodeCp932(std::string_view bytes, std::size_t* failedAt) {
    std::string out;
    const std::size_t at = Decode(bytes, out, [] { return false; });
    if (at == std::string_view::npos) return out;
    if (failedAt) *failedAt = at;
    return std::nullopt;
}

std::size_t FirstUndecodableByte(std::string_view bytes) {
    auto& table = Decoding();
    const bool ascii = table.asciiAsItIs();
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (ascii && b < 0x80) {
            // Plain bytes decode as they are: eight at a time while none has its top bit set.
            for (std::uint64_t word = 0; i + 8 <= n; i += 8) {
                std::memcpy(&word, bytes.data() + i, 8);
                if (word & 0x8080808080808080ULL) break;
            }
            while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
            continue;
        }
        if (table.single(b).size != 0) {
            ++i;
        } else if (i + 1 < n && table.pair(b, static_cast<unsigned char>(bytes[i + 1])).size != 0) {
            i += 2;
        } else {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string_view DecodedCp932(std::string_view bytes, std::string& buffer) {
    if (buffer.size() < DecodedRoom(bytes.size())) buffer.resize(DecodedRoom(bytes.size()));
    char* dst = buffer.data();
    DecodeInto(bytes, dst, [] { return true; });
    return std::string_view(buffer.data(), static_cast<std::size_t>(dst - buffer.data()));
}

bool Cp932CanHold(char32_t c) { return Table().holds(c); }

bool Cp932CanHold(std::string_view utf8) {
    // ASCII is always held; only what lies beyond it goes through the converter, which also
    // rejects invalid UTF-8 the same way ToCp932 does.
    std::size_t i = 0;
    while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80) ++i;
    if (i == utf8.size()) return true;
    Converter conv("CP932", "UTF-8");
    return Encode(conv, utf8.substr(i), nullptr).has_value();
}

}  // namespace qurel::books
