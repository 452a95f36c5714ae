// The registry's growth cases: a chain of nested panels, rows in one panel, and a Tab and a click among controls of
// which half are hidden, the input through the routing under the classic rules.
#include "growth_cases.h"

#include <GL/glut.h>

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include <zvk/view/view.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/registry.h>

#include "frame/callbacks.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// n panels, each a child of the one before, built; deleting the first deletes the rest.
double buildNestedPanels(int n) {
    const auto start = Clock::now();
    Panel* const first = new Panel(0, 0, 1, 1, "Panel");
    Panel* last = first;
    for (int i = 1; i < n; ++i) {
        Panel* const next = new Panel(0, 0, 1, 1, "Panel");
        last->add(next);
        last = next;
    }
    const double seconds = secondsSince(start);
    delete first;
    return seconds;
}

// n labels made and added as rows of one panel.
double addRows(int n) {
    Panel* const panel = new Panel(0, 0, 1, 1, "Panel");
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i) panel->addRow(new Label(0, 0, 0.1f, 0.1f, "Row"), 1);
    const double seconds = secondsSince(start);
    delete panel;
    return seconds;
}

// n buttons in Tab order: the first over the window's centre, counting its presses, the rest in a corner; the
// second half hidden, so a Tab from the last shown one passes every hidden one.
class HalfHidden {
public:
    explicit HalfHidden(int n) {
        controls.push_back(new Button(0.45f, 0.45f, 0.1f, 0.1f, "Centre", [this] { ++presses; }));
        for (int i = 1; i < n; ++i) controls.push_back(new Button(0, 0, 0.05f, 0.05f, "Corner", nullptr));
        for (std::size_t i = controls.size() / 2; i < controls.size(); ++i) setShown(controls[i], false);
    }
    ~HalfHidden() {
        for (Widget* control : controls) delete control;
    }
    HalfHidden(const HalfHidden&) = delete;
    HalfHidden& operator=(const HalfHidden&) = delete;

    // A Tab from the last shown button, which must wrap to the first.
    double tab() {
        setFocus(controls[controls.size() / 2 - 1]);
        const auto start = Clock::now();
        routeKeyboard('\t', 0, 0);
        const double seconds = secondsSince(start);
        if (focusedControl() != controls.front()) throw std::runtime_error("Tab did not wrap to the first button");
        return seconds;
    }

    // A press and a release at the window's centre, which the first button must take.
    double click() {
        const int before = presses;
        const auto start = Clock::now();
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, windowWidth / 2, windowHeight / 2);
        routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, windowWidth / 2, windowHeight / 2);
        const double seconds = secondsSince(start);
        if (presses != before + 1) throw std::runtime_error("the click missed the centre button");
        return seconds;
    }

private:
    std::vector<Widget*> controls;
    int presses = 0;
};

double nestedPanels(int n) {
    return medianRun([n] { return buildNestedPanels(n); });
}

double rowsInOnePanel(int n) {
    return medianRun([n] { return addRows(n); });
}

double tabAmong(int n) {
    HalfHidden controls(n);
    return medianRun([&controls] { return controls.tab(); });
}

double clickAmong(int n) {
    HalfHidden controls(n);
    return medianRun([&controls] { return controls.click(); });
}

}  // namespace

std::vector<GrowthCase> registryGrowthCases() {
    setInputRules(InputRules::classic);
    return {
        {"nested panels: chain built", {25, 50, 100, 200, 400, 800, 1600}, nestedPanels},
        {"rows added to one panel", {250, 500, 1000, 2000, 4000, 8000, 16000}, rowsInOnePanel},
        {"Tab among controls, half hidden", {2000, 4000, 8000, 16000, 32000, 64000}, tabAmong},
        {"click among controls, half hidden", {2000, 4000, 8000, 16000, 32000, 64000}, clickAmong},
    };
}
