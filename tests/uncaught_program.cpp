// A program that lets an exception go uncaught after initFrame: at start-up, inside a GLUT callback, or a standard
// one; the uncaught test reads what it leaves on standard error.
#include <stdexcept>
#include <string>

#include <zvk/frame/frame.h>
#include <zvk/widgets/label.h>

namespace {

std::string when;  // the first argument: startup, callback or standard

void throwNow() {
    if (when == "standard") throw std::runtime_error("a standard exception");
    new Label(2, 0, 0, 0, "Off the square");  // throws "Invalid argument"
}

}  // namespace

int main(int argc, char** argv) {
    initFrame("uncaught", &argc, argv);
    when = argc > 1 ? argv[1] : "";
    if (when != "callback") throwNow();
    displayHook = throwNow;
    runFrame();
}
