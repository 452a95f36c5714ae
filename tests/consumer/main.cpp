// A program of someone else's: every control over a cleared window, from the installed toolkit through its one
// header. It reads the toolkit's variables and checks that they are the library's own.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <zvk/zvk.h>

namespace {

void pressed() { std::puts("pressed"); }
void chosen(const std::string& item) { std::printf("chosen %s\n", item.c_str()); }
void typed(const std::string& text) { std::printf("typed %s\n", text.c_str()); }
void moved(float value) { std::printf("moved %g\n", static_cast<double>(value)); }

// What the program sees of the toolkit's window size and cell, against GLUT's own figures.
void reportShared() {
    const int w = glutGet(GLUT_WINDOW_WIDTH), h = glutGet(GLUT_WINDOW_HEIGHT);
    const bool same = windowWidth == w && windowHeight == h && cellSize == static_cast<float>(16.0 / (w < h ? w : h));
    std::printf("shared variables %s\n", same ? "agree" : "disagree");
}

// A control of the program's own, drawn with the toolkit's drawing calls alone.
class Gauge : public Widget {
public:
    Gauge() : Widget(0.1f, 0.92f, 0.4f, 0.06f) {}
    bool drawsThroughBatch() const override { return true; }
    void draw() override {
        const float c = cellSize, red[4] = {1, 0, 0, 1};
        float colour[4];
        controlColour(colour);
        drawBoxWithBlackArea({left + c, top - c, width - 2 * c, c});
        fillArea({left + c, top - c, width / 2, c / 2}, red);
        drawLine(left, bottom(), right(), bottom(), colour);
        const TextColour inRed(red);
        drawTextLine(left + c, top - 2 * c, "Gauge", 0, 5, 1, 3);
        drawCaretBar(textLineCellX(left + c, 5), top - 2 * c, textColour());
    }
};

// Leaves after a few frames, so that a test can run the program to its end.
void tick(int) {
    static int ticks = 0;
    if (++ticks < 5) return;
    reportShared();
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("Consumer", &argc, argv);
    displayHook = [] { glClearColor(0.2f, 0.2f, 0.4f, 1); };
    timerHook = tick;
    new Button(0.1f, 0.1f, 0.4f, 0.2f, "Start", pressed);
    ListBox* list = new ListBox(0.6f, 0.1f, 0.3f, 0.5f, "Levels", chosen);
    list->addItem("easy");
    list->addItem("hard");
    new Label(0.1f, 0.35f, 0.4f, 0.1f, "Title");
    new TextInput(0.1f, 0.5f, 0.4f, 0.2f, "Name", 20, typed);
    new Slider(0.1f, 0.75f, 0.4f, 0.15f, "Volume", moved);
    new TextView(0.6f, 0.65f, 0.3f, 0.3f, "Story");
    new Gauge;
    runFrame();
}
