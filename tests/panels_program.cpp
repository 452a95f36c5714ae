// A window of panels that a user scrolls, folds and moves, for the real-window test: each button prints its name.
// ZVK_RULES=modern sets the modern input rules.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <zvk/frame/frame.h>
#include <zvk/overlay/echo.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/registry.h>

#include "rules_from_environment.h"

namespace {

// A button that prints "pressed NAME" when pressed.
Button* reporting(const std::string& name) {
    return new Button(0, 0, 0, 0, name.c_str(), [name] { std::printf("pressed %s\n", name.c_str()); });
}

// A panel anchored by the window's top-left corner, in cells.
Panel* panelAt(const char* caption, float x, float y, float width, float height) {
    auto* panel = new Panel(0, 0, 0, 0, caption);
    anchorTo(panel, Anchor::topLeft, x, y, width, height);
    return panel;
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("Panels", &argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    echoEnabled = false;
    setRulesFromEnvironment();
    // Thirty rows of buttons, 119 cells of rows in an inner area of 36.
    Panel* rows = panelAt("Rows", 2, 2, 30, 40);
    rows->setScrolling(true);
    for (int i = 1; i <= 30; ++i) rows->addRow(reporting("Row " + std::to_string(i)));
    // A folding section over a row.
    Panel* sections = panelAt("Sections", 40, 2, 30, 40);
    auto* video = new Panel(0, 0, 0, 0, "Video");
    video->setCollapsible(true);
    video->addRow(reporting("Vsync"));
    sections->addRow(video);
    sections->addRow(reporting("Below"));
    // A window to move.
    Panel* window = panelAt("Window", 72, 2, 20, 10);
    window->movable = true;
    window->addRow(reporting("Inside"));
    runFrame();
}
