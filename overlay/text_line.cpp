// Lines of glyph cells: recorded in runs, the edited text's line with its selection, and the caret bar.
#include <zvk/overlay/colour.h>
#include <zvk/overlay/text_line.h>
#include <zvk/view/view.h>

#include <algorithm>
#include <cstring>

#include "echo_buffer.h"
#include "glyph_line.h"
#include "pass.h"
#include "text_record.h"

void submitGlyphLine(float x, float y, const char* chars, int count, int invertFrom, int invertTo) {
    const Colour colour = colourOf(textColour());
    float dx = 0;
    for (int first = 0; first < count; first += runLength) {
        const int length = std::min(runLength, count - first);
        // The inversion bounds become relative to this run: a range that began in an earlier run
        // clamps to 0, one starting in a later run to length, which inverts nothing.
        GlyphRun run{x, dx, y, length, std::clamp(invertFrom - first, 0, length), std::clamp(invertTo - first, 0, length), colour, {}};
        std::copy(chars + first, chars + first + length, run.bytes.begin());
        // Added cell by cell, as the reference player and textLineCellX do, since a multiplication
        // could round differently in float.
        for (int k = 0; k < length; ++k) dx += cellSize;
        submit(run);
    }
}

void drawTextLine(float x, float y, const char* text, int first, int count, int invertFrom, int invertTo) {
    echoText(text);
    const int length = static_cast<int>(std::strlen(text));
    // Clamping first keeps length - from from going negative, which std::clamp needs as its upper
    // bound.
    const int from = std::clamp(first, 0, length), shown = std::clamp(count, 0, length - from);
    // With 10 bytes, first 4 and inversion 2 to 6, this passes -2 and 2, so the first two shown
    // cells are inverted.
    submitGlyphLine(x, y, text + from, shown, std::clamp(invertFrom, 0, length) - from, std::clamp(invertTo, 0, length) - from);
    if (TextRecorder* recorder = recordString(x, y)) recorder->addLine(text + from, shown);
}

// Gives x itself when k is zero or negative.
float textLineCellX(float x, int k) {
    float dx = 0;
    for (int i = 0; i < k; ++i) dx += cellSize;
    return x + dx;
}

void drawCaretBar(float x, float y, const float* colour) { submit(CaretBar{x, y, colourOf(colour)}); }
