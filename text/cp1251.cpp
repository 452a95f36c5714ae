// Windows-1251 and UTF-8 at run time, with the code page of the compile-time conversion.
#include <zvk/text/cp1251.h>

namespace {

// The code point of the well-formed UTF-8 sequence at `at`, moving `at` past it; -1, moving one byte on, for a
// malformed one.
long decode(const std::string& utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
    if (extra == 0 || at + static_cast<std::size_t>(extra) > utf8.size()) return -1;
    long c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return -1;
        c = (c << 6) | (next & 0x3F);
    }
    const long least[4] = {0, 0x80, 0x800, 0x10000};  // below it the form is overlong
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
    at += static_cast<std::size_t>(extra);
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) return out.push_back(static_cast<char>(c));
    if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

}  // namespace

std::string toWindows1251(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const long c = decode(utf8, at);
        const int byte = c < 0 ? -1 : windows1251ByteOf(static_cast<char32_t>(c));
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

std::string toUtf8(const std::string& windows1251) {
    std::string out;
    out.reserve(windows1251.size() * 2);
    for (const char byte : windows1251) {
        const auto b = static_cast<unsigned char>(byte);
        const char32_t c = b < 0x80 ? b : windows1251Upper[b - 0x80];
        appendUtf8(out, c == 0 && b != 0 ? U'?' : c);
    }
    return out;
}
