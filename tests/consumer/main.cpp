// A program of someone else's: one button and one list box over a cleared window, from the installed toolkit. It
// reads the toolkit's variables and checks that they are the library's own.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <zvk/frame/frame.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/list_box.h>

namespace {

void pressed() { std::puts("pressed"); }
void chosen(const std::string& item) { std::printf("chosen %s\n", item.c_str()); }

// What the program sees of the toolkit's window size and cell, against GLUT's own figures.
void reportShared() {
    const int w = glutGet(GLUT_WINDOW_WIDTH), h = glutGet(GLUT_WINDOW_HEIGHT);
    const bool same = windowWidth == w && windowHeight == h && cellSize == static_cast<float>(16.0 / (w < h ? w : h));
    std::printf("shared variables %s\n", same ? "agree" : "disagree");
}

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
    runFrame();
}
