// A screen of a drop-down over a button and another button with a tooltip, for the real-window test: each control's
// callback writes a line on standard output; ZVK_RULES=modern puts the modern input rules in force.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zvk/zvk.h>

#include "rules_from_environment.h"

namespace {

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("Popups", &argc, argv);
    echoEnabled = false;
    setRulesFromEnvironment();
    static constexpr auto caption = cp1251("Качество");
    new DropDown(0.1f, 0.1f, 0.6f, 0.1f, caption.c_str(), {"Low", "Medium", "High", "Ultra"}, [](int i) {
        const char* lines[] = {"chose 0", "chose 1", "chose 2", "chose 3"};
        say(lines[i]);
    });
    new Button(0.1f, 0.25f, 0.6f, 0.1f, "Under", [] { say("under"); });
    Button* go = new Button(0.1f, 0.7f, 0.4f, 0.15f, "Go", [] { say("go"); });
    setTooltip(go, "Start the game");
    runFrame();
}
