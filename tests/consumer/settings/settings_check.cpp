// The settings panel checked without a test framework: a plain main that returns non-zero on a failure.
#include <cstdio>

#include <zvk/testing.h>
#include <zvk/zvk.h>

#include "settings_panel.h"

namespace ui = zvk::testing;

int main() {
    ui::start(640, 480);
    echoEnabled = false;
    Settings& settings = createSettings();
    int failures = 0;
    const auto check = [&failures](bool ok, const char* what) {
        if (!ok) std::printf("FAILED: %s\n", what), ++failures;
    };
    ui::click(ui::find("Export"));
    check(settings.exports == 0, "a disabled Export does not fire");
    ui::click(ui::find("File:"));
    ui::type("level1.map");
    ui::click(ui::find("Load"));
    ui::frame();
    check(ui::textOf(ui::find("Recent")) == "Recent\nlevel1.map", "Load puts the file in the recent files");
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
