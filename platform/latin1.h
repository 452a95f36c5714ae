// ICCCM's STRING, ISO-8859-1, to and from UTF-8.
#pragma once

#include <string>

// A byte is the code point of its value.
std::string utf8OfLatin1(const std::string& latin1);

// A character past U+00FF, or a malformed sequence, becomes one '?'.
std::string latin1OfUtf8(const std::string& utf8);
