// A program of someone else's: one button and one list box over a cleared window, from the installed toolkit.
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <zvk/frame/frame.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/list_box.h>

namespace {

void pressed() { std::puts("pressed"); }
void chosen(const std::string& item) { std::printf("chosen %s\n", item.c_str()); }

// Leaves after a few frames, so that a test can run the program to its end.
void tick(int) {
    static int ticks = 0;
    if (++ticks == 5) std::exit(0);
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
