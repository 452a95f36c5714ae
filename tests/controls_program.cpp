// A window with a number field above a key binder, each reporting on standard output, for the real-window test;
// the input rules from the environment (ZVK_RULES=modern), the classic ones otherwise.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zvk/zvk.h>

#include "rules_from_environment.h"

int main(int argc, char** argv) {
    initFrame("ZVK controls", &argc, argv);
    echoEnabled = false;
    setRulesFromEnvironment();
    new NumberField(0.1f, 0.1f, 0.8f, 0.0625f, "Volume", 0, 10, 0.5, [](double value) {
        std::printf("Value: %.2f\n", value);
        std::fflush(stdout);
    });
    new KeyBinder(0.1f, 0.3f, 0.8f, 0.0625f, "Jump", [](int key, bool special) {
        std::printf("Bound: %d %d\n", key, special ? 1 : 0);
        std::fflush(stdout);
    });
    std::puts("Ready");
    std::fflush(stdout);
    runFrame();
}
