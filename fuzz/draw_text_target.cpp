// Fuzz target: drawText with any text, any length up to the text's own, and any box (NaN and infinities included).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <zvk/frame/frame.h>
#include <zvk/overlay/draw_text.h>

#include "fuzz_window.h"
#include "input_reader.h"
#include "frame/callbacks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    openFuzzWindow("drawText fuzz");
    reshapeFrame(800, 600);
    return 0;
}

// Input: x, y, width and height as raw floats, a 32-bit length pick, then the text up to its first zero byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const auto x = in.next<float>(), y = in.next<float>(), width = in.next<float>(), height = in.next<float>();
    const auto pick = in.next<std::uint32_t>();
    const std::uint8_t* chars = in.rest();
    const std::size_t count = static_cast<std::size_t>(std::find(chars, chars + in.restSize(), 0) - chars);
    // A block of exactly the string's size, so that a read past its terminating zero is a sanitizer report.
    const auto text = std::make_unique<char[]>(count + 1);
    std::copy(chars, chars + count, text.get());
    drawText(x, y, width, height, text.get(), static_cast<int>(pick % (count + 1)));
    return 0;
}
