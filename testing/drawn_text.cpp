// The strings of the kit's last frame, told by the overlay pass as it draws them, with where and by whom.
#include <zvk/testing.h>

#include <zvk/text/cp1251.h>
#include <zvk/view/view.h>

#include "overlay/text_record.h"
#include "widgets/drawing_pass.h"
#include "frame_steps.h"

namespace zvk::testing {

namespace {

// Keeps the strings the controls draw, each with its control, its first cell's place and its lines' bytes.
class Recorder : public TextRecorder {
public:
    void startString(RasterPixel firstCell) override {
        const Widget* control = controlBeingDrawn();
        taking = control != nullptr;
        if (!taking) return;
        lines = 0;
        // The cell's top-left pixel: its lower-left corner's row from the bottom, moved to the top row and flipped.
        const int x = firstCell.valid ? firstCell.x : -1;
        const int y = firstCell.valid ? windowHeight - firstCell.y - 8 * textScale : -1;
        texts.push_back({"", "", x, y, control});
    }

    void addLine(const char* bytes, int count) override {
        if (!taking) return;
        std::string& text = texts.back().bytes;
        if (lines++ > 0) text += '\n';
        text.append(bytes, static_cast<std::size_t>(count));
    }

    std::vector<DrawnText> texts;  // the frame's strings so far

private:
    bool taking = false;  // the string being told is a control's
    int lines = 0;        // lines of it told so far
} recorder;

}  // namespace

void recordTexts(bool on) {
    if (on) recorder.texts.clear();
    else for (DrawnText& text : recorder.texts) text.utf8 = toUtf8(text.bytes);
    setTextRecorder(on ? &recorder : nullptr);
}

std::vector<DrawnText> drawnText() { return recorder.texts; }

std::string textOf(const Widget* control) {
    std::string joined;
    bool first = true;
    for (const DrawnText& text : recorder.texts) {
        if (text.control != control) continue;
        if (!first) joined += '\n';
        joined += text.utf8;
        first = false;
    }
    return joined;
}

}  // namespace zvk::testing
