#include "common/cp932.h"

#include <iconv.h>

#include <bitset>
#include <cerrno>

#include "ui/error.h"
#include "ui/utf8.h"

namespace qurel {

namespace {

// One converter handle for the length of one conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw ui::ProgramError(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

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
            ui::AppendUtf8(one, c);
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

std::string FromCp932(std::string_view bytes) {
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD
    // One byte gives at most three bytes of UTF-8 (a half-width katakana); so does a pair.
    std::string out(bytes.size() * 3, '\0');
    Converter conv("UTF-8", "CP932");
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (conv.run(in, inLeft, dst, outLeft)) break;
        if (errno == E2BIG) {  // cannot happen by the bound above, but stay safe
            std::size_t used = out.size() - outLeft;
            out.resize(out.size() + bytes.size() + 16);
            dst = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // An invalid or incomplete sequence: one replacement character for its first byte.
        if (outLeft < replacement.size()) {
            std::size_t used = out.size() - outLeft;
            out.resize(out.size() + 16);
            dst = out.data() + used;
            outLeft = out.size() - used;
        }
        for (char ch : replacement) *dst++ = ch;
        outLeft -= replacement.size();
        ++in;
        --inLeft;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::optional<std::string> DecodeCp932(std::string_view bytes, std::size_t* failedAt) {
    std::string out(bytes.size() * 3, '\0');
    Converter conv("UTF-8", "CP932");
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    if (!conv.run(in, inLeft, dst, outLeft)) {
        // E2BIG cannot happen by the bound above; anything else is a sequence that does not decode.
        if (failedAt) *failedAt = static_cast<std::size_t>(in - bytes.data());
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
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

}  // namespace qurel
