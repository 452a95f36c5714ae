// The demo or the example game under a private X server: started with its output on pipes, driven with xdotool, read with Xlib.
#include "demo_command.h"
#include "demo_driver.h"
#include "process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a program in its own process and lets a test act as its user: two threads collect its
// stdout and stderr, xdotool sends mouse and keys, and Xlib reads the window's pixels. The
// constructor returns only once the window is found, because input and captures need its id and
// client offset. Tests then poll the collected text or the screen until a deadline. The reader
// threads and the test share the two strings under one lock, and the exit status is kept once the
// process has been reaped.
std::string runAndRead(const std::string& command) {
    std::string result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) result += buffer;
    pclose(pipe);
    return result;
}

// unique_ptr does not call its deleter on null, so a failed XOpenDisplay never reaches
// XCloseDisplay.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// Xlib's error handler belongs to the whole process, and its default one exits, so it is replaced
// before the connection is opened.
DisplayHandle openDisplay() {
    // A window the program replaces while the driver looks at it is no reason to end the test program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    DisplayHandle display(XOpenDisplay(nullptr));
    if (!display) throw std::runtime_error("cannot open the test's X display");
    return display;
}

Window windowOf(const std::string& id) { return static_cast<Window>(std::stoul(id)); }

}  // namespace

#ifdef GAME_PATH
const Program gameProgram{GAME_PATH, "ZVK game"};
#endif
// The constructor recognises the demo by this object's address, so a copy with the same path would
// count as the game.
const Program demoProgram{DEMO_PATH, "ZVK"};

DemoDriver::DemoDriver(int width, int height, std::vector<std::string> environment, const Program& program)
    : width(width), height(height) {
    environment.insert(environment.begin(), "LIBGL_ALWAYS_SOFTWARE=1");
#ifdef ZVK_SANITIZE
    // The demo ends inside GLUT after the GL driver is unloaded, so its leak report could not tell the
    // driver's memory from ours; the GL test programs check the toolkit for leaks instead.
    environment.push_back("LSAN_OPTIONS=detect_leaks=0");
#endif
    // Either may be the Windows program under Wine (scripts/windows.sh).
    const bool demo = &program == &demoProgram;
    std::vector<std::string> command = programCommand(program.path, demo ? "DEMO_UNDER_WINE" : "GAME_UNDER_WINE");
    // programCommand puts the Linux path first unless it chose Wine.
    underWine = command.front() != program.path;
    // Set before the reader threads start, since readInto reads it without the lock.
    textModeOutput = underWine && !demo;
    command.insert(command.end(), {"-geometry", std::to_string(width) + "x" + std::to_string(height) + "+0+0"});
    const Spawned spawned = spawnWithPipes(command, environment);
    pid = spawned.pid;
    // Each pipe has its own thread, so the program cannot block on a full stderr while only stdout
    // is being read, or the reverse.
    outReader = std::thread([this, fd = spawned.out] { readInto(fd, out); });
    errReader = std::thread([this, fd = spawned.err] { readInto(fd, err); });

    // The anchors keep the title "ZVK" from matching "ZVK game", and timeout bounds the wait of
    // --sync.
    window = runAndRead("timeout 30 xdotool search --sync --onlyvisible --name '^" + program.title + "$' 2>/dev/null | head -n 1");
    if (window.empty()) throw std::runtime_error("the program's window did not appear; stderr: " + errors());
    window.pop_back();  // the line feed
    findClientArea();
}

void DemoDriver::findClientArea() {
    if (!underWine) return;  // the program's own window is its client area
    // Wine draws a frame of its own around the client area, a child window of the client's size, which it adds
    // soon after the frame appears.
    const DisplayHandle display = openDisplay();
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
        // Zeroed because X errors are ignored: if the window has just gone, the sizes stay 0, no
        // child matches and the loop tries again.
        XWindowAttributes top{}, child{};
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        XGetWindowAttributes(display.get(), windowOf(window), &top);
        XQueryTree(display.get(), windowOf(window), &root, &parent, &children, &count);
        bool found = false;
        // Stopping at the first match leaves its attributes in child. Its x and y are relative to
        // the frame, which is the offset client needs.
        for (unsigned i = 0; i < count && !found; ++i)
            found = XGetWindowAttributes(display.get(), children[i], &child) && child.width == width &&
                    child.height == height && (top.width > width || top.height > height);
        if (children) XFree(children);
        if (found) {
            client = {child.x, child.y};
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
    throw std::runtime_error("Wine's client area did not appear");
}
DemoDriver::~DemoDriver() {
    if (running()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // A reader ends when its pipe has no writer left, so the joins must come after the program's
    // end.
    outReader.join();
    errReader.join();
}

// The blocking read happens outside the lock, so tests can look at the text while the program is
// silent. End of file or an error ends the loop.
void DemoDriver::readInto(int fd, std::string& sink) {
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        const std::lock_guard<std::mutex> guard(lock);
        // With "a\r" stored and "\nb" arriving, the search starts at the CR and the pair split
        // between two reads still becomes a single line feed.
        const std::size_t from = sink.empty() ? 0 : sink.size() - 1;  // a CR may end the last piece
        sink.append(buffer, static_cast<size_t>(got));
        if (!textModeOutput) continue;
        for (std::size_t i = sink.find("\r\n", from); i != std::string::npos; i = sink.find("\r\n", i)) sink.erase(i, 1);
    }
    close(fd);
}

// Returns a copy, so the caller can search it while the reader goes on appending.
std::string DemoDriver::output() {
    const std::lock_guard<std::mutex> guard(lock);
    return out;
}

std::string DemoDriver::errors() {
    const std::lock_guard<std::mutex> guard(lock);
    return err;
}

// Matches do not overlap: "aa" occurs twice in "aaaa". The text must not be empty, because the
// search advances by its length.
int DemoDriver::countInOutput(const std::string& text) {
    const std::string all = output();
    int count = 0;
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++count;
    return count;
}

// The count covers everything since the program started, not just new output. The text is looked
// at before the clock, so even a deadline of 0 checks once.
bool DemoDriver::waitForOutput(const std::string& text, int count, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (countInOutput(text) < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Adds to the count already reached: with 3 frames printed and 2 wanted it waits for 5. The line
// feeds on both sides make only whole lines match.
bool DemoDriver::waitForFrames(const std::string& line, int frames, std::chrono::milliseconds deadline) {
    const std::string echoed = "\n" + line + "\n";
    return waitForOutput(echoed, countInOutput(echoed) + frames, deadline);
}

// The arguments pass through the shell, so callers must quote them. The UTF-8 locale is for typed
// text beyond ASCII.
bool DemoDriver::xdotool(const std::string& arguments) {
    return std::system(("LC_ALL=C.UTF-8 xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

void DemoDriver::moveTo(int x, int y) {
    if (pointer.x == x && pointer.y == y) return;  // a synced move to where the pointer is would wait for ever
    // Pointer coordinates are relative to the client area, but xdotool's are the screen's. Adding
    // the client offset is enough because the window is placed at +0+0.
    xdotool("mousemove --sync " + std::to_string(client.x + x) + " " + std::to_string(client.y + y));
    pointer = {x, y};
}

void DemoDriver::click(int x, int y, int button) {
    moveTo(x, y);
    xdotool("click " + std::to_string(button));
}

void DemoDriver::key(const std::string& keys) { xdotool("key " + keys); }

void DemoDriver::type(const std::string& utf8) { xdotool("type --delay 20 '" + utf8 + "'"); }

Image DemoDriver::screen() {
    const DisplayHandle display = openDisplay();
    XImage* shot = XGetImage(display.get(), windowOf(window), client.x, client.y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!shot) throw std::runtime_error("XGetImage failed");
    Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize(3 * static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // X counts rows from the top and Image from the bottom: at height 600, y 0 reads row
            // 599. The pixel is taken as 0xRRGGBB, so 0x1AFFFF becomes 26, 255, 255.
            const unsigned long p = XGetPixel(shot, x, height - 1 - y);
            uint8_t* dst = &image.rgb[3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x))];
            dst[0] = static_cast<uint8_t>(p >> 16), dst[1] = static_cast<uint8_t>(p >> 8), dst[2] = static_cast<uint8_t>(p);
        }
    XDestroyImage(shot);
    return image;
}

// Returns the last capture even when the deadline passed without a match, so the caller has to
// check the image itself.
Image DemoDriver::waitForScreen(const std::function<bool(const Image&)>& test, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    Image image = screen();
    while (!test(image) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(20ms);
        image = screen();
    }
    return image;
}

void DemoDriver::saveScreenshot(const std::string& path) {
    std::system(("import -window root -crop " + std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(client.x) + "+" + std::to_string(client.y) + " +repage " + path + " 2>/dev/null").c_str());
}

void DemoDriver::resize(int newWidth, int newHeight) {
    // Wine keeps a Windows window's size against requests from outside; only a drag of its frame changes it.
    if (underWine) throw std::logic_error("a window under Wine cannot be resized from outside");
    xdotool("windowsize --sync " + window + " " + std::to_string(newWidth) + " " + std::to_string(newHeight));
    // screen() and saveScreenshot() take their size from these fields.
    width = newWidth;
    height = newHeight;
}

// Asks the program to close with the message a window manager sends for its close button, then
// waits. Returns the exit status, or -1 if the program still runs at the deadline.
int DemoDriver::closeWindow(std::chrono::milliseconds deadline) {
    {
        const DisplayHandle display = openDisplay();
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = windowOf(window);
        event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display.get(), windowOf(window), False, NoEventMask, &event);
        XFlush(display.get());
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (running()) {
        if (std::chrono::steady_clock::now() > end) return -1;
        std::this_thread::sleep_for(10ms);
    }
    return exitStatus;
}

// Reaps the process as well as asking about it. The status must be kept, because a second waitpid
// for a reaped pid fails and would read as still running. A death by signal becomes 128 plus its
// number, such as 137 for SIGKILL.
bool DemoDriver::running() {
    if (exitStatus >= 0 || pid <= 0) return false;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return true;
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}
