// The recorder of the pass's strings, and where a string's first cell lands.
#include "text_record.h"

#include "pass.h"

namespace {

TextRecorder* recorder = nullptr;  // the kit's, while it records a frame

}  // namespace

void setTextRecorder(TextRecorder* textRecorder) { recorder = textRecorder; }

TextRecorder* recordString(float x, float y) {
    if (!recorder) return nullptr;
    const PassView* view = openPassView();
    if (!view) return nullptr;
    recorder->startString(rasterPixel(x, y, *view));
    return recorder;
}
