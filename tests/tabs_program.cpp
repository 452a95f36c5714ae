// A screen of tabs for the real-window test: three pages of two buttons, in the window's top-left corner; each press
// of a button and each change of page is written on standard output, and "done" for a full stop, so that a test knows
// the keys before it have all arrived. ZVK_RULES=modern switches the rules.
#include <zvk/zvk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "rules_from_environment.h"

namespace {

void report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("ZVK tabs", &argc, argv);
    echoEnabled = false;
    setRulesFromEnvironment();
    auto* tabs = new Tabs(0, 0, 0, 0, {"Video", "Audio", "Keys"}, [](int i) { report("page " + std::to_string(i)); });
    anchorTo(tabs, Anchor::topLeft, 1, 1, 40, 20);
    const char* buttons[3][2] = {{"Fire", "Jump"}, {"Mute", "Loud"}, {"Bind", "Swap"}};
    for (int page = 0; page < 3; ++page)
        for (const char* name : buttons[page])
            tabs->page(page)->addRow(new Button(0, 0, 0, 0, name, [name] { report(std::string("pressed ") + name); }));
    keyboardHook = [](unsigned char key, int, int) {
        if (key == '.') report("done");
    };
    runFrame();
}
