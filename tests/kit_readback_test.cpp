// The test kit's reading back: the strings of the last frame where their cells are on both cell paths, a control's
// text, the time that fixes the blinks and the caret, on-demand drawing, and the program's clipboard.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <string>

#include <zvk/zvk.h>

#include "kit_test.h"
#include "pixels.h"

namespace kit = zvk::testing;

namespace {

// The kit's screenshot as the support's image, rows from the bottom, for its glyph cells.
::Image bottomUp(const kit::Image& shot) {
    ::Image image;
    image.width = shot.width;
    image.height = shot.height;
    for (int y = shot.height - 1; y >= 0; --y) image.rgb.insert(image.rgb.end(), shot.at(0, y), shot.at(0, y) + 3 * shot.width);
    return image;
}

// Every cell of every line of the string shows its byte's glyph, the kth of line i k cells right and i cells below
// its first one.
testing::AssertionResult cellsShow(const ::Image& image, const kit::DrawnText& text) {
    int line = 0, k = 0;
    for (const char byte : text.bytes) {
        if (byte == '\n') {
            ++line;
            k = 0;
            continue;
        }
        const int x = text.x + 8 * k++, top = text.y + 8 * line;
        if (image.cellRows(x, image.height - top - 8) != glyphRows(static_cast<unsigned char>(byte)))
            return testing::AssertionFailure() << "\"" << text.utf8 << "\": the cell at " << x << "," << top << " is not '" << byte << "'";
    }
    return testing::AssertionSuccess();
}

class KitReadbackTest : public KitTest, public testing::WithParamInterface<CellPath> {};

TEST_P(KitReadbackTest, DrawnTextListsEachStringWhereItsCellsAreWithTheControlThatDrewIt) {
    cellPath = GetParam();
    Label score(0.05f, 0.05f, 0.4f, 0.1f, "Score: 10");
    Button load(0.55f, 0.05f, 0.3f, 0.15f, "Load", nullptr);
    ListBox recent(0.05f, 0.25f, 0.4f, 0.35f, cp1251("Недавние").str(), nullptr);
    recent.addItem("alpha.map");
    recent.addItem(cp1251("бета.map").str());
    TextView story(0.5f, 0.25f, 0.3f, 0.35f, "a story told in words that wrap");
    TextInput name(0.05f, 0.7f, 0.6f, 0.25f, "Name:", 20, nullptr);
    name.setText("ab");
    kit::setTime(0);  // the list's first item, chosen under the classic rules, shows
    kit::frame();
    EXPECT_EQ(kit::textOf(&score), "Score: 10");
    EXPECT_EQ(kit::textOf(&load), "Load");
    EXPECT_EQ(kit::textOf(&recent), "Недавние\nalpha.map\nбета.map");
    EXPECT_EQ(kit::textOf(&name), "Name:\nab");
    EXPECT_EQ(kit::textOf(&story), "a story told in\nwords that wrap");
    const ::Image image = bottomUp(kit::screenshot());
    const std::vector<kit::DrawnText> texts = kit::drawnText();
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts.front().control, &score);
    EXPECT_EQ(texts.back().control, &name);
    for (const kit::DrawnText& text : texts) {
        EXPECT_EQ(toUtf8(text.bytes), text.utf8);
        EXPECT_TRUE(cellsShow(image, text));
    }
}

INSTANTIATE_TEST_SUITE_P(BothCellPaths, KitReadbackTest, testing::Values(batchedCells, perCharacterCells));

// The list box blinks by the fixed time (under the classic rules; under the modern ones its choice is steady), and a
// text field's caret is lit for the first half second after it moved:
// frames at one time are the same pixels however many ran between them.
TEST_F(KitTest, SetTimeFixesTheListBlinkAndTheCaret) {
    setInputRules(InputRules::modern);
    ListBox list(0.05f, 0.05f, 0.5f, 0.4f, "Levels", [](const std::string&) {});
    list.addItem("Easy");
    list.addItem("Hard");
    TextInput field(0.05f, 0.6f, 0.6f, 0.3f, "Name:", 20, nullptr);
    kit::setTime(1000);
    kit::frame();
    for (const kit::DrawnText& text : kit::drawnText())
        if (text.utf8 == "Hard") kit::clickAt(text.x + 4, text.y + 4);  // a press on its row chooses it
    ASSERT_EQ(list.selected, 1u);
    kit::click(&field);
    kit::type("ab");
    const auto shot = [](long long at) {
        kit::setTime(at);
        kit::frame();
        return kit::screenshot().rgb;
    };
    const auto lit = shot(1000);
    EXPECT_EQ(kit::textOf(&list), "Levels\nEasy\nHard");
    EXPECT_EQ(shot(1000), lit);
    EXPECT_EQ(shot(2000), lit);      // a second on: the list shows its item, the caret is lit again
    EXPECT_NE(shot(1600), lit);      // the caret's dark half; the list still shows its item
    EXPECT_EQ(kit::textOf(&list), "Levels\nEasy\nHard");
    shot(1050);
    EXPECT_EQ(kit::textOf(&list), "Levels\nEasy\nHard") << "under the modern rules the choice shows steadily";
    setInputRules(InputRules::classic);
    shot(1050);                      // under the classic rules, the list's odd stretch: its chosen item is hidden
    EXPECT_EQ(kit::textOf(&list), "Levels\nEasy");
    shot(1000);
    EXPECT_EQ(kit::textOf(&list), "Levels\nEasy\nHard");
}

namespace {
int ticks = 0;
}

// Under on-demand drawing no frame comes by itself, but frame() draws one, with its tick, and shows the input.
TEST_F(KitTest, FrameDrawsUnderOnDemandDrawingWithItsTick) {
    setRedrawMode(RedrawMode::onDemand);
    setInputRules(InputRules::modern);
    ticks = 0;
    timerHook = [](int) { ++ticks; };
    TextInput field(0.05f, 0.1f, 0.6f, 0.3f, "Name:", 20, nullptr);
    kit::frame();
    const auto before = kit::screenshot().rgb;
    kit::click(&field);
    kit::type("Ось");
    kit::frame();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(kit::textOf(&field), "Name:\nОсь");
    EXPECT_NE(kit::screenshot().rgb, before);
}

// The program's own clipboard, which its fields paste from and copy to.
TEST_F(KitTest, TheClipboardIsTheProgramsOwn) {
    setInputRules(InputRules::modern);
    TextInput field(0.05f, 0.1f, 0.6f, 0.3f, "Name:", 20, nullptr);
    kit::click(&field);
    kit::setClipboardText("Привет");
    kit::keyChar(22, kit::ctrl);  // Ctrl+V
    EXPECT_EQ(field.textString(), cp1251("Привет").str());
    field.setText(cp1251("Мир"));
    kit::keyChar(1, kit::ctrl);   // Ctrl+A
    kit::keyChar(3, kit::ctrl);   // Ctrl+C
    EXPECT_EQ(kit::clipboardText(), "Мир");
}

}  // namespace
