// The demo's menu as a user meets it at 800x600: every text and icon where the layout puts it, Tab, typing,
// the list box, the buttons, the slider, the text view, the highlight, Russian typing and resizing.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include <zvk/text/cp1251.h>

#include "demo_driver.h"

namespace {

const float c = static_cast<float>(16.0 / 600);  // one cell at 800x600

// A control's rectangle in view units, from its placement in the overlay square.
struct Rect {
    float L, T, W, H;
    float R() const { return L + W; }
    float B() const { return T - H; }
};
Rect placed(float x, float y, float w, float h) { return {2 * x - 1, 1 - 2 * y, 2 * w, 2 * h}; }

const Rect newGame = placed(0.25f, 0.5f, 0.5f, 0.2f);
const Rect quit = placed(0.25f, 0.8f, 0.5f, 0.2f);
const Rect slider = placed(0, 0.25f, 0.2f, 0.2f);
const Rect textView = placed(0, 0.7f, 0.2f, 0.3f);
const Rect nameField = placed(0.75f, 0, 0.25f, 0.1f);
const Rect listBox = placed(0.75f, 0.6f, 0.25f, 0.4f);

const std::string newGameText = cp1251("Новая игра").str();
const std::string quitText = cp1251("Выход").str();
const std::string promptText = cp1251("Введите ваше имя:").str();
const std::string missionText = cp1251(
    "Эта миссия особенно сложная. Вы в составе группы из 3457 человек должны уничтожить злобного монстра.\n"
    "Будьте внимательны монстр не собирается сдаваться.").str();

// Characters a line of the given width holds, as the text layout counts them.
int perLine(float width) { return static_cast<int>(static_cast<double>(width) / static_cast<double>(c)); }

// The lines a text breaks into, perLine characters wide: breaks at the last space in reach, one space swallowed.
std::vector<std::string> wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = i + static_cast<std::size_t>(width);
        if (n >= text.size()) {
            n = text.size();
        } else {
            std::size_t j = n;
            while (j > i && text[j] != ' ') --j;
            if (j > i) n = j;
        }
        lines.push_back(text.substr(i, n - i));
        i = n < text.size() && text[n] == ' ' ? n + 1 : n;
    }
    return lines;
}

// Whether the line's glyph cells stand with the first one's upper-left corner at (x, y).
testing::AssertionResult showsLine(const Image& image, float x, float y, const std::string& line) {
    float dx = 0;
    for (std::size_t p = 0; p < line.size(); ++p, dx += c)
        if (image.cell(x + dx, y - c) != glyphRows(static_cast<unsigned char>(line[p])))
            return testing::AssertionFailure() << "character " << p << " of \"" << line << "\" at (" << x << ", " << y << ")";
    return testing::AssertionSuccess();
}

testing::AssertionResult showsCell(const Image& image, float x, float y, const CellRows& rows) {
    if (image.cell(x, y) == rows) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "cell at (" << x << ", " << y << ")";
}

// A button's caption: centred with the integer halving of its length, on the rectangle's middle.
testing::AssertionResult showsCaption(const Image& image, const Rect& r, const std::string& caption) {
    const float n = static_cast<float>(caption.size());
    const float offset = n * c < r.W ? r.W / 2 - std::floor(n / 2) * c : c;
    return showsLine(image, r.L + offset, r.T - r.H / 2 + c / 2, caption);
}

// The list box's row k shows the item.
testing::AssertionResult showsRow(const Image& image, int k, const std::string& item) {
    return showsLine(image, listBox.L + c, listBox.T - 3 * c - static_cast<float>(k) * c, item);
}

// The text view's first line shows the wrapped line.
testing::AssertionResult viewStartsWith(const Image& image, const std::string& line) {
    return showsLine(image, textView.L + c, textView.T - c, line);
}

// The overlay colour of a control's front face at a point it leaves uncovered: yellow while highlighted.
bool yellowAt(const Image& image, float x, float y) { return image.atView(x, y).r > 20; }
bool greenAt(const Image& image, float x, float y) {
    const Rgb p = image.atView(x, y);
    return p.r == 0 && p.g > 100;
}

// The report lines among the per-frame echo.
std::string reports(const std::string& output) {
    std::string found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        for (const char* report : {"Button pressed ", "End of typing: ", "Your choose: "})
            if (line.rfind(report, 0) == 0) found += line + "\n";
    return found;
}

WindowPixel pixel(float x, float y) { return viewToWindow(x, y, 800, 600); }

class Menu : public testing::Test {
protected:
    void SetUp() override {
        demo.moveTo(5, 5);  // into the window, over no control
        ASSERT_TRUE(demo.waitForFrames(newGameText, 2));
    }
    void TearDown() override {
        if (HasFailure()) {
            demo.saveScreenshot(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
            std::cerr << "The demo's reports:\n" << reports(demo.output());
        }
        EXPECT_TRUE(demo.running()) << demo.errors();
    }
    // A Russian keyboard on the demo's X server, taken in by the demo, and the focus on the name field.
    void russianKeyboardOnTheNameField() {
        ASSERT_EQ(std::system("setxkbmap -layout ru"), 0);
        ASSERT_TRUE(demo.waitForFrames(newGameText, 2));
        tab(4);
    }
    void tab(int times) {
        for (int i = 0; i < times; ++i) demo.key("Tab");
    }
    void clickAt(float x, float y) {
        const WindowPixel p = pixel(x, y);
        demo.click(p.x, p.y);
    }
    // Whether the screen comes to pass the test before the deadline.
    bool eventually(const std::function<bool(const Image&)>& test) { return test(demo.waitForScreen(test)); }

    DemoDriver demo;
};

std::string frameEcho(bool firstShown) {
    return newGameText + "\n" + quitText + "\n" + missionText + "\n" + missionText + "\n" + promptText + "\n\nMy list box\n" +
           (firstShown ? "first\n" : "") + "second\nThe 3\n";
}

TEST_F(Menu, EachFrameEchoesEveryTextInCreationOrderAndTheChosenItemBlinks) {
    const std::string expected = frameEcho(true) + frameEcho(false) + frameEcho(true);
    ASSERT_TRUE(demo.waitForOutput(expected));
    EXPECT_EQ(demo.output().substr(0, expected.size()), expected) << "from the first frame on";
}

TEST_F(Menu, EveryTextAndIconStandsWhereTheLayoutPutsIt) {
    const Image image = demo.waitForScreen([](const Image& s) { return showsRow(s, 0, "first"); });
    EXPECT_TRUE(showsCaption(image, newGame, newGameText));
    EXPECT_TRUE(showsCaption(image, quit, quitText));
    EXPECT_TRUE(showsLine(image, slider.L, slider.T - c, wrap(missionText, perLine(slider.W))[0]));
    EXPECT_TRUE(showsCell(image, slider.L + slider.W, slider.T - 4 * c, markerRows)) << "a new slider stands at 1";
    const std::vector<std::string> viewLines = wrap(missionText, perLine(textView.W - 2 * c));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(showsLine(image, textView.L + c, textView.T - c - static_cast<float>(k) * c, viewLines[static_cast<std::size_t>(k)]));
    EXPECT_TRUE(showsCell(image, textView.R() - c, textView.T - c, upArrowRows));
    EXPECT_TRUE(showsCell(image, textView.R() - c, textView.B(), downArrowRows));
    const std::vector<std::string> promptLines = wrap(promptText, perLine(nameField.W - 2 * c));
    ASSERT_EQ(promptLines.size(), 2u);
    EXPECT_TRUE(showsLine(image, nameField.L + c, nameField.T - 2 * c, promptLines[0]));
    EXPECT_TRUE(showsLine(image, nameField.L + c, nameField.T - 3 * c, promptLines[1]));
    EXPECT_TRUE(showsLine(image, nameField.L + c, nameField.B() + 2 * c, std::string(static_cast<std::size_t>(perLine(nameField.W - 2 * c)), ' ')))
        << "the empty field is black";
    EXPECT_TRUE(showsLine(image, listBox.L + c, listBox.T - c, "My list box"));
    EXPECT_TRUE(showsRow(image, 1, "second"));
    EXPECT_TRUE(showsRow(image, 2, "The 3"));
    EXPECT_TRUE(showsCell(image, listBox.R() - c, listBox.T - 4 * c, upArrowRows));
    EXPECT_TRUE(showsCell(image, listBox.R() - c, listBox.B(), downArrowRows));
    EXPECT_TRUE(showsRow(image, 0, "first"));
    EXPECT_TRUE(eventually([](const Image& s) { return showsRow(s, 0, "     "); })) << "the chosen item blinks off over the black list area";
}

TEST_F(Menu, SpaceRightAfterStartUpPressesTheFirstButton) {
    demo.key("space");
    ASSERT_TRUE(demo.waitForOutput("Button pressed "));
    ASSERT_TRUE(demo.waitForFrames(newGameText, 2));
    const std::string out = demo.output();
    const std::regex stamp("Button pressed (Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                           "(0[1-9]|[12][0-9]|3[01]) ([01][0-9]|2[0-3]):[0-5][0-9]:[0-6][0-9] [0-9]{4}\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), stamp), std::sregex_iterator()), 1);
    EXPECT_EQ(demo.countInOutput("Button pressed "), 1);
}

TEST_F(Menu, TabWalksTheMenuInCreationOrderAndHighlightsEachControl) {
    struct Face { const char* name; float x, y; };
    // A point of each control's face that nothing else covers (the slider has only its track line).
    const Face faces[] = {{"new game", newGame.L + c, newGame.B() + c},  {"quit", quit.L + c, quit.B() + c},
                          {"slider", slider.L + slider.W / 2, slider.T - 4 * c}, {"text view", textView.L + c / 2, textView.T - textView.H / 2},
                          {"name field", nameField.L + nameField.W / 2, nameField.B() + c / 2}, {"list box", listBox.L + c / 2, listBox.T - listBox.H / 2}};
    const auto lineYellow = [](const Image& s, float x, float y) {
        return yellowAt(s, x, y) || yellowAt(s, x, y + 1.5f / 300) || yellowAt(s, x, y - 1.5f / 300);
    };
    for (int step = 1; step <= 6; ++step) {
        tab(1);
        const Face& on = faces[step % 6];
        const Face& off = faces[(step + 5) % 6];
        EXPECT_TRUE(eventually([&](const Image& s) { return lineYellow(s, on.x, on.y) && !lineYellow(s, off.x, off.y); }))
            << on.name << " highlighted and " << off.name << " not, after " << step << " Tabs";
    }
    demo.key("space");  // six Tabs bring the focus back to the first button
    EXPECT_TRUE(demo.waitForOutput("Button pressed "));
}

TEST_F(Menu, TheNameFieldTakesTypingBackspaceAndEnter) {
    tab(4);
    demo.key("Return");
    ASSERT_TRUE(demo.waitForOutput("End of typing: \n"));
    demo.type("Hello wq");
    demo.key("BackSpace Left Return");
    ASSERT_TRUE(demo.waitForOutput("End of typing: Hello \n"));
    EXPECT_TRUE(eventually([](const Image& s) { return showsLine(s, nameField.L + c, nameField.B() + 2 * c, "Hello "); }));
    demo.type("abcdefghijklmnopqrstuvwxy");
    demo.key("Return");
    ASSERT_TRUE(demo.waitForOutput("End of typing: Hello abcdefghijklm\n")) << "19 characters at most";
    demo.key("Return");
    EXPECT_TRUE(demo.waitForOutput("End of typing: Hello abcdefghijklm\n", 2));
}

TEST_F(Menu, RussianTypingArrivesAsWindows1251) {
    russianKeyboardOnTheNameField();
    demo.type("Иван");
    demo.key("Return");
    EXPECT_TRUE(demo.waitForOutput("End of typing: " + cp1251("Иван").str() + "\n"));
}

// Windows itself turns such a key into '?' for the ANSI code page, so the Windows run leaves this case out.
TEST_F(Menu, AKeyWithNoWindows1251ByteDeliversNothing) {
    russianKeyboardOnTheNameField();
    demo.type("Ω");
    demo.key("Return");
    ASSERT_TRUE(demo.waitForOutput("End of typing: "));
    EXPECT_EQ(demo.countInOutput("End of typing: \n"), 1);
}

TEST_F(Menu, TheListBoxScrollsAndChoosesByEnterClicksAndKeys) {
    tab(5);
    demo.key("Return");
    ASSERT_TRUE(demo.waitForOutput("Your choose: first\n"));
    const float arrowX = listBox.R() - c / 2;
    for (int i = 0; i < 3; ++i) clickAt(arrowX, listBox.B() + c / 2);  // the third press finds no further item
    EXPECT_TRUE(eventually([](const Image& s) { return showsRow(s, 0, "The 3"); }));
    demo.key("Return");
    ASSERT_TRUE(demo.waitForOutput("Your choose: The 3\n"));
    EXPECT_TRUE(eventually([](const Image& s) { return showsRow(s, 0, "     ") && showsRow(s, 1, "     "); }))
        << "the chosen item blinks, with nothing below it";
    clickAt(arrowX, listBox.T - 3.5f * c);  // the up arrow
    demo.key("Up");
    EXPECT_TRUE(eventually([](const Image& s) { return showsRow(s, 0, "first"); }));
    demo.key("Down");
    clickAt(listBox.L + 3 * c, listBox.T - 4.5f * c);  // row 1, below "second"
    ASSERT_TRUE(demo.waitForOutput("Your choose: The 3\n", 2));
    clickAt(listBox.L + 3 * c, listBox.T - 8.5f * c);  // below the last item
    clickAt(listBox.L + 3 * c, listBox.T - 3.5f * c);  // row 0
    ASSERT_TRUE(demo.waitForOutput("Your choose: second\n"));
    EXPECT_EQ(demo.countInOutput("Your choose: "), 4);
}

TEST_F(Menu, TheQuitButtonReportsAndTheProgramKeepsRunning) {
    clickAt(quit.L + quit.W / 2, quit.T - quit.H / 2);
    ASSERT_TRUE(demo.waitForOutput("Button pressed "));
    ASSERT_TRUE(demo.waitForFrames(newGameText, 3));
    EXPECT_TRUE(demo.running());
    EXPECT_EQ(demo.countInOutput("Button pressed "), 1);
}

TEST_F(Menu, ASliderClickMovesTheMarkerAndReportsNothing) {
    const WindowPixel p = pixel(slider.L + slider.W / 4, slider.T - slider.H / 2);
    demo.click(p.x, p.y);
    const float x = static_cast<float>(p.x - 400) / 300;  // where the click lands in view units
    const float value = (x - slider.L) / slider.W;
    EXPECT_TRUE(eventually([&](const Image& s) {
        return showsCell(s, slider.L + value * slider.W, slider.T - 4 * c, markerRows) && !showsCell(s, slider.L + slider.W, slider.T - 4 * c, markerRows);
    }));
    ASSERT_TRUE(demo.waitForFrames(newGameText, 2));
    for (const char* report : {"Button pressed ", "End of typing: ", "Your choose: "}) EXPECT_EQ(demo.countInOutput(report), 0);
}

TEST_F(Menu, TheTextViewScrollsByItsArrowsAndKeys) {
    const std::vector<std::string> lines = wrap(missionText, perLine(textView.W - 2 * c));
    clickAt(textView.R() - c / 2, textView.B() + c / 2);
    EXPECT_TRUE(eventually([&](const Image& s) { return viewStartsWith(s, lines[1]); }));
    clickAt(textView.R() - c / 2, textView.T - c / 2);
    EXPECT_TRUE(eventually([&](const Image& s) { return viewStartsWith(s, lines[0]); }));
    tab(3);
    demo.key("Down Next");
    EXPECT_TRUE(eventually([&](const Image& s) { return viewStartsWith(s, lines[2]); }));
}

TEST_F(Menu, HoveringAControlTurnsItsFaceYellow) {
    const float x = quit.L + c, y = quit.B() + c;
    EXPECT_TRUE(eventually([&](const Image& s) { return greenAt(s, x, y); }));
    const WindowPixel p = pixel(quit.L + quit.W / 2, quit.T - quit.H / 2);
    demo.moveTo(p.x, p.y);
    EXPECT_TRUE(eventually([&](const Image& s) { return yellowAt(s, x, y); }));
    demo.moveTo(5, 5);  // the highlight stays when the pointer leaves
    ASSERT_TRUE(demo.waitForFrames(newGameText, 2));
    EXPECT_TRUE(yellowAt(demo.screen(), x, y));
}

TEST_F(Menu, ResizingToATinyWindowAndBackKeepsItRunning) {
    for (auto [w, h] : {std::pair{20, 20}, std::pair{1, 1}, std::pair{3, 200}, std::pair{800, 600}}) {
        demo.resize(w, h);
        ASSERT_TRUE(demo.waitForFrames(newGameText, 3)) << w << "x" << h;
    }
    EXPECT_TRUE(eventually([](const Image& s) { return showsCaption(s, newGame, newGameText); }));
}

}  // namespace
