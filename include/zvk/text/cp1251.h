// Compile-time conversion of UTF-8 literals (ASCII and the Russian alphabet) to Windows-1251 bytes.
#pragma once

#include <cstddef>
#include <string>

template <std::size_t N>
struct Cp1251Text {
    char bytes[N] = {};    // Windows-1251 bytes, zero-terminated
    std::size_t size = 0;  // bytes before the terminating zero

    constexpr const char* c_str() const { return bytes; }
    std::string str() const { return std::string(bytes, size); }
    operator std::string() const { return str(); }
};

constexpr unsigned char cp1251Byte(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    if (c >= 0x410 && c <= 0x44F) return static_cast<unsigned char>(c - 0x410 + 0xC0);  // А to я
    if (c == 0x401) return 0xA8;                                                        // Ё
    if (c == 0x451) return 0xB8;                                                        // ё
    throw "character outside ASCII and the Russian alphabet";  // in a constant expression: a compile error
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
