// The example game's options window: the quality, the display and the field of view; the channels' volumes on a page
// that scrolls; a key binder for each way the camera walks.
#include "options.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include <zvk/zvk.h>

#include "world.h"

namespace {

// The window and the control the game reaches after building it.
struct Options {
    Panel* window = nullptr;      // "Options (F3)", hidden until F3
    DropDown* quality = nullptr;  // in step with the settings panel's choice
    OptionsReports reports;
} options;

// A report on standard output and the game's log line for it, in words of its own apart from the overlay's echo.
void report(const std::string& printed, const std::string& logged) {
    std::printf("%s\n", printed.c_str());
    options.reports.log(logged);
}

// A key as the standard output names it: a byte with a mark of its own as itself, any other by its code.
std::string keyText(int key, bool special) {
    if (special) return "special key " + std::to_string(key);
    return std::isgraph(key) ? std::string(1, static_cast<char>(key)) : "key " + std::to_string(key);
}

void createVideo(Panel* page) {
    options.quality = new DropDown(0, 0, 0, 0, "Quality", {"Low", "Medium", "High"}, [](int index) {
        options.reports.quality(index);
    });
    page->addRow(options.quality);
    setTooltip(options.quality, "How much detail the ground shows");
    auto* view = new NumberField(0, 0, 0, 0, "Field of view", 60, 120, 5, [](double degrees) {
        setFieldOfView(degrees);
        const std::string shown = std::to_string(std::lround(degrees));  // as the field shows it, with no places
        report("Field of view: " + shown, "view " + shown + " degrees");
    });
    view->setDecimals(0);
    view->setValue(90);
    page->addRow(view);  // right below the quality, so that its open list lies over the field
    setTooltip(view, "Degrees seen from top to bottom");
    page->addRow(new RadioGroup(0, 0, 0, 0, "Display", {"Window", "Full screen"}, [](int index) {
        report("Display: " + std::to_string(index), index ? "full screen" : "windowed");
    }));
}

// More channels than the page shows: the wheel or the scroll bar reaches the last ones.
void createAudio(Panel* page) {
    page->setScrolling(true);
    for (const char* name : {"Master", "Music", "Effects", "Voices", "Ambience", "Interface", "Radio", "Engine"}) {
        auto* channel = new Slider(0, 0, 0, 0, name, [name](float value) {
            char line[32];
            std::snprintf(line, sizeof line, "%s: %.2f", name, static_cast<double>(value));
            report(line, std::string(name) + " at " + std::to_string(static_cast<int>(value * 100 + 0.5f)));
        });
        channel->setValue(0.5f);
        page->addRow(channel);
    }
}

void createKeys(Panel* page) {
    const struct {
        const char* name;
        Way way;
        char key;
    } ways[] = {{"Forward", Way::forward, 'w'}, {"Left", Way::left, 'a'}, {"Back", Way::back, 's'}, {"Right", Way::right, 'd'}};
    for (const auto& way : ways) {
        auto* binder = new KeyBinder(0, 0, 0, 0, way.name, [name = way.name, w = way.way](int key, bool special) {
            bindWalkingKey(w, key, special);
            report(std::string(name) + ": " + keyText(key, special), std::string(name) + " on " + keyText(key, special));
        });
        binder->bind(way.key, false);
        page->addRow(binder);
    }
}

}  // namespace

void createOptions(OptionsReports reports) {
    options.reports = std::move(reports);
    options.window = new Panel(0, 0, 0, 0, "Options (F3)");
    anchorTo(options.window, Anchor::topLeft, 1, 5, 34, 27);
    options.window->movable = true;
    options.window->resizable = true;
    options.window->collapsible = true;
    static const std::vector<std::string> pages = {"Video", "Audio", "Keys"};
    auto* tabs = new Tabs(0, 0, 0, 0, pages, [](int index) {
        report("Page: " + std::to_string(index), pages[static_cast<std::size_t>(index)] + " shown");
    });
    options.window->addRow(tabs, 23);  // pages of 15 rows: the keys' four binders fill one
    createVideo(tabs->page(0));
    createAudio(tabs->page(1));
    createKeys(tabs->page(2));
    setShown(options.window, false);
}

void toggleOptions() { setShown(options.window, !isShown(options.window)); }

void showQuality(int index) { options.quality->setIndex(index); }

