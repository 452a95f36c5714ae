// Windows-1251 and UTF-8 at run time: the code page both ways, '?' for what it lacks and for malformed UTF-8, and
// the compile-time conversion on the same mapping.
#include <gtest/gtest.h>

#include <string>

#include <zvk/text/cp1251.h>

namespace {

TEST(Cp1251, EveryByteButTheUndefinedOneGoesToUtf8AndBack) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string back = toWindows1251(toUtf8(byte));
        EXPECT_EQ(back, b == 0x98 ? "?" : byte) << b;
    }
    EXPECT_EQ(toUtf8(cp1251("Новая игра — №1").str()), "Новая игра — №1");
}

TEST(Cp1251, WhatTheCodePageLacksAndMalformedUtf8BecomeQuestionMarks) {
    struct Case { const char* what; std::string utf8, expected; } cases[] = {
        {"ASCII and Russian", "Ship ёлка", cp1251("Ship ёлка").str()},
        {"no such character", "日本 €", "?? \x88"},
        {"a stray continuation byte", "a\x80z", "a?z"},
        {"a sequence cut at the end", "ok\xD0", "ok?"},
        {"a lead byte without its continuations", "\xE2\x80z", "??z"},
        {"an overlong form", "\xC0\xAF\xE0\x80\xAF", "?????"},
        {"a surrogate", "\xED\xA0\x80", "???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"a four-byte character", "\xF0\x9F\x98\x80!", "?!"},
        {"empty", "", ""},
    };
    for (const Case& k : cases) EXPECT_EQ(toWindows1251(k.utf8), k.expected) << k.what;
}

}  // namespace
