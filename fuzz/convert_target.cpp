// Fuzz target: toWindows1251 and toUtf8 on any bytes: the lengths stay in bounds, a conversion to Windows-1251 comes
// back unchanged through UTF-8, and any bytes taken as Windows-1251 come back but for the undefined 0x98.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <zvk/text/cp1251.h>

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }  // no window: the converters need none

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string windows1251 = toWindows1251(bytes);
    require(windows1251.size() <= bytes.size(), "a character is at least one byte of UTF-8");
    require(toWindows1251(toUtf8(windows1251)) == windows1251, "Windows-1251 text comes back through UTF-8");
    const std::string utf8 = toUtf8(bytes);
    require(utf8.size() <= 3 * bytes.size(), "a byte becomes at most three bytes of UTF-8");
    std::string expected = bytes;
    for (char& b : expected)
        if (static_cast<unsigned char>(b) == 0x98) b = '?';
    require(toWindows1251(utf8) == expected, "any bytes taken as Windows-1251 come back, 0x98 as '?'");
    return 0;
}
