// Windows-1251 and UTF-8: the conversion of UTF-8 literals at compile time, and of any text at run time, with one
// mapping, the Windows-1251 code page.
#pragma once

#include "../api.h"

#include <cstddef>
#include <string>

// The code points of the bytes 0x80 to 0xFF; 0 for 0x98, which the code page leaves undefined.
constexpr char32_t windows1251Upper[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The Windows-1251 byte of a code point, or -1 for one the code page lacks.
constexpr int windows1251ByteOf(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0; i < 128; ++i)
        if (windows1251Upper[i] == c && c != 0) return 0x80 + i;
    return -1;
}

template <std::size_t N>
struct Cp1251Text {
    char bytes[N] = {};    // Windows-1251 bytes, zero-terminated
    std::size_t size = 0;  // bytes before the terminating zero

    constexpr const char* c_str() const { return bytes; }
    std::string str() const { return std::string(bytes, size); }
    operator std::string() const { return str(); }
};

constexpr unsigned char cp1251Byte(char32_t c) {
    const int byte = windows1251ByteOf(c);
    // A character outside the Windows-1251 code page; in a constant expression, a compile error.
    if (byte < 0) throw "Invalid argument";
    return static_cast<unsigned char>(byte);
}

// Use in a constant expression, e.g. constexpr auto title = cp1251("Новая игра");
template <std::size_t N>
constexpr Cp1251Text<N> cp1251(const char (&utf8)[N]) {
    Cp1251Text<N> text;
    for (std::size_t i = 0; i + 1 < N;) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text.bytes[text.size++] = static_cast<char>(cp1251Byte(c));
        i += extra + 1;
    }
    return text;
}

// At run time: a character the code page lacks becomes '?', and so does each malformed UTF-8 sequence (a stray or
// missing continuation byte, an overlong form, a surrogate, a code point past U+10FFFF); nothing is read past the
// text's end.
ZVK_API std::string toWindows1251(const std::string& utf8);
// Each byte as its character in UTF-8; the one undefined byte, 0x98, as '?'.
ZVK_API std::string toUtf8(const std::string& windows1251);
