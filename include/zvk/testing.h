// The test kit (library zvk::testing, pkg-config zvk-testing): a program's own screens driven in-process through the
// routing that GLUT's callbacks reach, and what the overlay drew read back as text and pixels. Not part of <zvk/zvk.h>.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "widgets/input.h"

class Widget;

namespace zvk::testing {

// Opens the toolkit's window (initFrame) at that size on the display DISPLAY names, with Mesa's software renderer
// unless LIBGL_ALWAYS_SOFTWARE says otherwise, and waits for its first reshape; called again, it resizes the window.
// Throws std::runtime_error where there is no display to open (run the test under zvk-xvfb-run or zvk_add_ui_test).
void start(int width, int height);

// Draws one frame now, as the frame loop would (the tick's timerHook, then the display pass), whatever the redraw
// mode; the next calls below read that frame.
void frame();

// Finding a control: the shown one whose caption (a text input's prompt) is the UTF-8 text, the topmost (drawn last)
// if several, or null; all of them in drawing order.
Widget* find(const std::string& caption);
std::vector<Widget*> findAll(const std::string& caption);

// A rectangle of window pixels from the window's top-left corner, y downward.
struct PixelRect {
    int x, y, width, height;
};
// The window pixels on the control's rectangle, as far as the scrolling panels it lies in show it: exactly those
// where a press reaches it (when nothing lies over it); none, all zero, for a control scrolled out of view.
PixelRect pixelRect(const Widget* control);

// Modifier keys held during an input, the optional last argument of the calls below; Modifiers{true, true, false}
// holds Shift and Ctrl together.
inline constexpr Modifiers shift{true, false, false};
inline constexpr Modifiers ctrl{false, true, false};
inline constexpr Modifiers alt{false, false, true};

// Input through the routing, at window pixels (from the top-left corner), as GLUT's callbacks deliver it: each event
// reaches the controls, then the program's hooks, with overlayTookEvent() as for a real one, and the next frame()
// shows its effects. The pointer moves as a person's does: a press, release or wheel notch elsewhere than the
// pointer is first moves it there (passive motion, or motion with a button held), and keys are sent where it is.
void click(const Widget* control, Modifiers modifiers = {});  // press and release of the left button at its centre
void clickAt(int x, int y, int button = 0, Modifiers modifiers = {});
void press(int x, int y, int button = 0, Modifiers modifiers = {});
void release(int x, int y, int button = 0, Modifiers modifiers = {});
void moveTo(int x, int y);
// Notches of the wheel: positive ones down (toward the next lines), negative ones up.
void wheel(int notches, int x, int y, Modifiers modifiers = {});
// Presses and releases each key of the UTF-8 text, converted to Windows-1251; a line feed is Enter (13).
void type(const std::string& utf8);
void key(int glutSpecialKey, Modifiers modifiers = {});  // GLUT_KEY_*: press and release
void keyChar(unsigned char byte, Modifiers modifiers = {});  // a key's Windows-1251 byte (13 Enter, 9 Tab, 27 Esc)

// A string the last frame drew inside the overlay pass.
struct DrawnText {
    std::string utf8;        // the text its cells show, its wrapped lines joined by '\n'
    std::string bytes;       // the same in the Windows-1251 bytes drawn
    int x, y;                // its first cell's top-left window pixel; -1, -1 if that cell lies outside the window
    const Widget* control;   // the control that drew it
};
// In drawing order.
std::vector<DrawnText> drawnText();
// The UTF-8 texts the control drew in the last frame, joined by '\n'; "" if it drew none.
std::string textOf(const Widget* control);

// The window's pixels, rows from the top, 3 bytes a pixel (red, green, blue).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* at(int x, int y) const {
        return &rgb[3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))];
    }
};
// The last frame as it was just before its buffer swap (after swapHook); empty before the first frame().
Image screenshot();

// 8-bit RGB PNG files: written, and read (RGB or RGBA, not interlaced; alpha is dropped). Reading throws
// std::runtime_error for a file it cannot read.
void writePng(const Image& image, const std::string& path);
Image readPng(const std::string& path);

// Whether the image matches the golden PNG, each channel of each pixel within the tolerance. On a mismatch it says
// in why (if not null) how many pixels differ, by how much and where, and writes the image and a picture of the
// difference beside the golden (NAME.actual.png and NAME.diff.png for NAME.png). With ZVK_UPDATE_GOLDEN=1 in the
// environment it writes the image as the golden instead, and matches.
bool matchesImage(const Image& image, const std::string& pngPath, int tolerance, std::string* why);

// Fixes the clock from now on at the millisecond: a text field's caret is lit for the first 500 ms of each second
// after it last moved, and under the classic rules a list box's chosen item, which the frame loop blinks each tick,
// shows while (milliseconds / timerPeriod) is even and hides while it is odd, so that the pixels of a frame do not
// depend on when or how many frames ran before it.
void setTime(long long milliseconds);

// The program's own clipboard, in UTF-8: what its text fields paste, and what they copied. From the first call on
// the clipboard is the program's alone (the system's is neither read nor changed), so that tests running side by
// side cannot disturb each other.
void setClipboardText(const std::string& utf8);
std::string clipboardText();

}  // namespace zvk::testing
