// ISO-8859-1 and UTF-8: the two-byte sequences of U+0080 to U+00FF, and a '?' for what Latin-1 lacks.
#include "latin1.h"

std::string utf8OfLatin1(const std::string& latin1) {
    std::string utf8;
    for (const char c : latin1) {
        // The cast matters where char is signed: 0xE9 would be negative there and pass the ASCII
        // test below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) utf8 += c;
        else utf8 += {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
    }
    return utf8;
}

std::string latin1OfUtf8(const std::string& utf8) {
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        // Takes the whole run of continuation bytes, however long, so that a malformed sequence
        // yields one '?' and not one for each byte.
        std::size_t tail = 0;
        while (i + tail < utf8.size() && (static_cast<unsigned char>(utf8[i + tail]) & 0xC0) == 0x80) ++tail;
        const bool inLatin1 = (lead == 0xC2 || lead == 0xC3) && tail == 1;
        // The tail of exactly one byte ensures that utf8[i] exists, even at the text's end; 0xC3
        // 0xA9 gives 0xC0 | 0x29, which is 0xE9.
        latin1 += inLatin1 ? static_cast<char>((lead & 0x03) << 6 | (utf8[i] & 0x3F)) : '?';
        i += tail;
    }
    return latin1;
}
