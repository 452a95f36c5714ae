// The screen whose idle cost the bench measures: a settings panel (a name field, a list, a slider, three buttons)
// under the modern input rules, drawn every tick or on demand, with its field focused or no control focused.
#include <cstring>

#include <zvk/zvk.h>

namespace {

// The panel in the window's centre, its rows at their natural heights but the list's.
TextInput* createSettings() {
    auto* panel = new Panel(0, 0, 0, 0, "Settings");
    auto* name = new TextInput(0, 0, 0, 0, "Name:", 16, nullptr);
    panel->addRow(name);
    auto* levels = new ListBox(0, 0, 0, 0, "Levels", nullptr);
    for (const char* level : {"Forest", "Desert", "Harbour", "Mountains", "Castle", "Swamp", "Caves", "Island"})
        levels->addItem(level);
    panel->addRow(levels, 9);
    auto* volume = new Slider(0, 0, 0, 0, "Volume", nullptr);
    volume->setValue(0.7f);
    panel->addRow(volume);
    panel->addRow({{new Button(0, 0, 0, 0, "Apply", nullptr), 0}, {new Button(0, 0, 0, 0, "Cancel", nullptr), 0},
                   {new Button(0, 0, 0, 0, "Defaults", nullptr), 0}});
    anchorTo(panel, Anchor::centre, 0, 0, 44, panel->naturalHeight());
    return name;
}

}  // namespace

// The first argument: "continuous", "on-demand" (no control focused) or "on-demand-focused" (the name field
// focused); GLUT's own options follow it.
int main(int argc, char** argv) {
    const char* how = argc > 1 ? argv[1] : "continuous";
    initFrame("zvk-bench-idle", &argc, argv);
    echoEnabled = false;  // standard output carries the preloaded swap counter's lines alone
    setInputRules(InputRules::modern);
    TextInput* const name = createSettings();
    setFocus(std::strcmp(how, "on-demand-focused") == 0 ? name : nullptr);
    if (std::strcmp(how, "continuous") != 0) setRedrawMode(RedrawMode::onDemand);
    runFrame();
}
