// Panels and modal panels, without a window: placement inside a panel and in its rows, showing, hiding and deleting
// as one (from a child's callback too), the drawing order, and a modal panel that alone takes input.
#include <gtest/gtest.h>

#include <GL/glut.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <zvk/frame/frame.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/label.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/text_view.h>
#include <zvk/widgets/choice.h>
#include <zvk/widgets/checkbox.h>
#include <zvk/widgets/progress_bar.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/registry.h>
#include <zvk/widgets/text_input.h>

#include "toolkit_test.h"
#include "frame/callbacks.h"
#include "view/view_setup.h"
#include "widgets/input.h"
#include "widgets/widget_registry.h"

namespace {

// A control that counts its destruction and records the presses it receives.
class Probe : public Button {
public:
    // The callback captures the log by reference and so is bound to the caller's vector, not to
    // the parameter, and stays valid after the constructor returns. The name is kept as a bare
    // pointer, so it has to outlive the control, as the tests' literals do.
    Probe(const char* name, float x, float y, float w, float h, std::vector<std::string>& log)
        : Button(x, y, w, h, name, [name, &log] { log.push_back(name); }), log(log) {}
    // The caption belongs to a base class and is still alive here, because bases are destroyed
    // after this body has run. The log must outlive the probe.
    ~Probe() override { log.push_back(caption + " deleted"); }

private:
    std::vector<std::string>& log;
};

// Reads the registry's global drawing order and presses through the same routing functions that
// serve the window's callbacks, in pixels from the window's top-left corner.
class PanelTest : public ToolkitTest {
protected:
    // Pixel positions in the tests count on this size: 300 pixels to a view unit, with the origin
    // at (400, 300).
    void SetUp() override { resizeView(800, 600); }

    // The controls in drawing order, by caption.
    static std::vector<std::string> captions() {
        std::vector<std::string> order;
        // Every control in the order has to be a Label or derive from it, as the cast gives null
        // for another kind.
        for (Widget* widget : ::drawingOrder()) order.push_back(dynamic_cast<Label*>(widget)->caption);
        return order;
    }
    // The release follows so that no press is left pending when the next one comes.
    static void press(int px, int py) {
        routeMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, px, py);
        routeMouse(GLUT_LEFT_BUTTON, GLUT_UP, px, py);
    }

    std::vector<std::string> log;
};

TEST_F(PanelTest, ChildrenArePlacedInTheInnerAreaAndInRowsThatFollowTheFont) {
    auto* panel = new Panel(0, 0, 1, 1, "Settings");  // the whole square: left -1, top 1, side 2
    // Its numbers are fractions of the panel's inner area once it is added, so 0.5 puts it half
    // way across and half way down.
    auto* child = new Label(0.5f, 0.5f, 0.5f, 0.25f, "Half");
    panel->add(child);
    const float c = cellSize;
    const Rect inner = panel->innerArea();
    EXPECT_FLOAT_EQ(inner.left, -1 + c);
    EXPECT_FLOAT_EQ(inner.top, 1 - 3 * c);
    EXPECT_FLOAT_EQ(child->left, inner.left + inner.width / 2);
    EXPECT_FLOAT_EQ(child->top, inner.top - inner.height / 2);
    EXPECT_FLOAT_EQ(child->width, inner.width / 2);
    auto* first = new Label(0, 0, 0, 0, "Row 1");
    auto* second = new Label(0, 0, 0, 0, "Row 2");
    // The control placed by add() takes no room among the rows: the first row still starts at the
    // inner area's top.
    panel->addRow(first, 2);
    panel->addRow(second, 3);
    EXPECT_FLOAT_EQ(first->top, inner.top);
    EXPECT_FLOAT_EQ(first->height, 2 * c);
    EXPECT_FLOAT_EQ(first->width, inner.width);
    EXPECT_FLOAT_EQ(second->top, inner.top - 3 * c) << "one cell between rows";
    // The cell grows with the scale, so the checks from here on read cellSize again and leave the
    // copy in c alone.
    setTextScale(2);
    EXPECT_FLOAT_EQ(second->top, panel->innerArea().top - 3 * cellSize) << "the rows follow the text scale";
    EXPECT_FLOAT_EQ(second->height, 3 * cellSize);
    // The label was constructed before the call threw, so it remains registered without a panel,
    // and the count below expects it.
    EXPECT_THROW(panel->addRow(new Label(0, 0, 0, 0, "Bad"), -1), const char*);
    delete panel;
    EXPECT_EQ(controlCount(), 1u) << "only the control refused as a row is left";
    delete ::drawingOrder().front();
}

// The place in the drawing order comes from the tree and not from when a control was made: Early
// is the oldest and yet comes after Late, because Outer took it in last.
TEST_F(PanelTest, ChildrenDrawOverThePanelInTheOrderOfAddingAndPanelsHoldPanels) {
    auto* early = new Label(0, 0, 0.1f, 0.1f, "Early");  // made before its panel
    auto* outer = new Panel(0, 0, 1, 1, "Outer");
    auto* inner = new Panel(0, 0, 1, 1, "Inner");
    auto* late = new Label(0, 0, 0.1f, 0.1f, "Late");
    outer->add(inner);
    inner->add(late);
    outer->add(early);
    // No pointer is kept, since a control registers itself when constructed; the last line finds
    // it through the drawing order.
    new Label(0, 0, 0.1f, 0.1f, "After");
    EXPECT_EQ(captions(), (std::vector<std::string>{"Outer", "Inner", "Late", "Early", "After"}));
    // Outer already holds Inner, so accepting this would make a cycle, and a walk up the parents
    // would never end.
    EXPECT_THROW(inner->add(outer), const char*) << "a panel inside its own child";
    setShown(outer, false);
    EXPECT_FALSE(isShown(late)) << "hidden with the panel it lies in";
    setShown(outer, true);
    EXPECT_TRUE(isShown(late));
    delete outer;
    EXPECT_EQ(captions(), (std::vector<std::string>{"After"}));
    delete ::drawingOrder().front();
}

TEST_F(PanelTest, AChildsCallbackDeletesItsPanelOrItselfAndHidingAPanelMovesTheFocusOut) {
    setInputRules(InputRules::modern);
    auto* outside = new TextInput(0, 0.8f, 1, 0.2f, "Name", 10, nullptr);
    auto* panel = new Panel(0, 0, 1, 0.5f, "Dialog");
    // The panel is captured by reference and deleted from within the button's own callback, so the
    // button is destroyed before its press has been fully dealt with. Nothing after the delete may
    // use it.
    auto* ok = new Button(0.4f, 0.6f, 0.2f, 0.2f, "OK", [&panel, this] {
        log.push_back("OK");
        delete panel;
    });
    // A probe rather than a plain button, so that its destruction is logged and shows that the
    // children go with the panel.
    panel->add(new Probe("Cancel", 0.1f, 0.6f, 0.2f, 0.2f, log));
    panel->add(ok);
    setFocus(ok);
    setShown(panel, false);
    EXPECT_EQ(focusedControl(), outside) << "the focus leaves the hidden panel";
    setShown(panel, true);
    // Worked out before the press, because the button no longer exists after it.
    const ViewPoint centre{ok->left + ok->width / 2, ok->top - ok->height / 2};
    // Turns view units into pixels: the middle is (400, 300), and y changes sign because pixels
    // count downwards.
    press(static_cast<int>(400 + 300 * centre.x), static_cast<int>(300 - 300 * centre.y));
    EXPECT_EQ(log, (std::vector<std::string>{"OK", "Cancel deleted"}));
    EXPECT_EQ(controlCount(), 1u) << "the panel and both children are gone";
    delete outside;
}

TEST_F(PanelTest, UnderAModalPanelNoOtherControlIsHitHoveredOrFocused) {
    for (InputRules rules : {InputRules::classic, InputRules::modern}) {
        setInputRules(rules);
        log.clear();
        auto* behind = new Probe("Behind", 0, 0, 1, 1, log);  // the whole square
        auto* dialog = new Panel(0.25f, 0.25f, 0.5f, 0.5f, "Game over");
        auto* ok = new Probe("OK", 0, 0.6f, 0.45f, 0.3f, log);
        auto* again = new Probe("Again", 0.55f, 0.6f, 0.45f, 0.3f, log);
        dialog->add(ok);
        dialog->add(again);
        // Gives the dialog a focus to take over and later hand back.
        setFocus(behind);
        // Static so that the hook's lambda can write to it without a capture.
        static bool tookOutside;
        // Records at the press alone; the release would otherwise overwrite the answer.
        mouseHook = [](int, int state, int, int) { if (state == GLUT_DOWN) tookOutside = overlayTookEvent(); };
        setModal(dialog, true);
        EXPECT_EQ(focusedControl(), ok) << "the dialog's first control that takes keys";
        tookOutside = false;
        // Pixel (110, 50) is about (-0.97, 0.83) in the view. Behind spans -1 to 1 and the dialog
        // just -0.5 to 0.5, so without the modal panel this press would be Behind's.
        press(110, 50);  // on Behind, outside the dialog
        EXPECT_TRUE(tookOutside) << "the game must not shoot through the dialog";
        EXPECT_EQ(focusedControl(), ok) << "a press outside the dialog leaves its focus";
        routePassiveMotion(110, 50);
        EXPECT_EQ(hoveredControl(), nullptr);
        // The focus is on OK, and Again is the next control inside; Behind would also take keys if
        // the modal panel did not shut it out.
        routeKeyboard('\t', 0, 0);
        EXPECT_EQ(focusedControl(), again) << "Tab stays inside the dialog";
        routeKeyboard(' ', 0, 0);
        EXPECT_EQ(log, (std::vector<std::string>{"Again"})) << "only the dialog's control took the press and the key";
        // Made while the dialog is modal, it would normally be drawn last.
        new Label(0.9f, 0.9f, 0.1f, 0.1f, "Toast");  // away from the presses
        EXPECT_EQ(captions().back(), "Again") << "the dialog stays on top of a control made after it";
        // Hiding ends the modal state too, which the press on Behind proves by getting through.
        setShown(dialog, false);
        EXPECT_EQ(focusedControl(), behind) << "the focus goes back";
        press(110, 50);
        EXPECT_EQ(log.back(), "Behind");
        while (!::drawingOrder().empty()) delete ::drawingOrder().front();
        // The hook is global and would otherwise stay in place for later tests.
        mouseHook = nullptr;
    }
}

// Each dialog covers the whole square, so the stack and not the position decides who takes input.
// The log's order matters: the second button acts, dies with its panel, and the first then acts on
// the same key.
TEST_F(PanelTest, ModalPanelsStackAndTheLastShownTakesInput) {
    setInputRules(InputRules::modern);  // a new control leaves the focus, so the second dialog knows who had it
    auto* first = new Panel(0, 0, 1, 1, "First");
    auto* firstButton = new Probe("1", 0, 0, 1, 1, log);
    first->add(firstButton);
    setModal(first, true);
    auto* second = new Panel(0, 0, 1, 1, "Second");
    auto* secondButton = new Probe("2", 0, 0, 1, 1, log);
    second->add(secondButton);
    setModal(second, true);
    EXPECT_EQ(focusedControl(), secondButton);
    routeKeyboard(' ', 0, 0);
    // Deleting has to release the modal state just as hiding does, or input would stay tied to a
    // panel that is gone.
    delete second;  // gone while on top: the first takes input again, and its control the focus
    EXPECT_EQ(focusedControl(), firstButton);
    routeKeyboard(' ', 0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"2", "2 deleted", "1"}));
    delete first;
}

TEST_F(PanelTest, AnchorToRejectsWhatItCannotPlaceAndLeavesTheControl) {
    Label label(0.25f, 0.25f, 0.5f, 0.5f, "Here");
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // A NaN offset, an infinite offset, a negative width and an infinite width, one fault at a
    // time. NaN needs its own case because it compares false with everything.
    for (auto [x, w] : {std::pair{nan, 1.0f}, std::pair{inf, 1.0f}, std::pair{0.0f, -1.0f}, std::pair{0.0f, inf}}) {
        EXPECT_THROW(anchorTo(&label, Anchor::centre, x, 0, w, 1), const char*) << x << " " << w;
        // Compared exactly, as a refused call must not have written anything: 2 * 0.25 - 1 = -0.5
        // and 2 * 0.5 = 1.
        EXPECT_EQ(label.left, -0.5f);
        EXPECT_EQ(label.width, 1.0f);
    }
    anchorTo(&label, Anchor::topLeft, 1, 1, 4, 2);
    EXPECT_FLOAT_EQ(label.left, -4.0f / 3 + cellSize);
    // Now the width is the shorter side, so the top edge moves from 1 to 4/3 while the left one
    // goes to -1.
    resizeView(600, 800);
    EXPECT_FLOAT_EQ(label.top, 4.0f / 3 - cellSize) << "the place follows a reshape";
}

}  // namespace

// The callback changes the tree while the press is still being handed round. The control that
// moved must not hear it a second time in its new place, and the witness must not be skipped.
TEST_F(PanelTest, ACallbackMovingItsOwnControlOrPanelOrMakingItsPanelModalLeavesThePressWhole) {
    enum Action { moveControl, movePanel, makeModal };
    const struct Case {
        const char* what;
        Action action;
        std::vector<std::string> pressed;  // the controls the press reached, in order
    } cases[] = {
        {"its own control into a panel made later", moveControl, {"Mover", "Witness"}},
        {"its own panel into a panel made later", movePanel, {"Mover", "Witness"}},
        {"its own panel made modal", makeModal, {"Mover"}},  // the witness lies outside the modal panel
    };
    for (const Case& k : cases) {
        log.clear();
        auto* own = new Panel(0, 0, 1, 1, "Own");
        // Both pointers are declared ahead of the lambda, which refers to them and reads them at
        // the press, when the panel made last exists as well.
        Panel* later = nullptr;
        Widget* mover = nullptr;
        mover = new Button(0, 0, 1, 1, "Mover", [&] {
            log.push_back("Mover");
            // Returning the void call leaves the callback early, so a panel made modal is not
            // moved as well.
            if (k.action == makeModal) return setModal(own, true);
            // Moving the button or its whole panel changes the drawing order, as the new parent
            // comes after the witness.
            later->add(k.action == moveControl ? mover : own);
        });
        own->add(mover);
        new Probe("Witness", 0, 0, 1, 1, log);
        later = new Panel(0, 0, 1, 1, "Later");
        // The window's middle, view point (0, 0), which the button and the witness both cover.
        press(400, 300);
        EXPECT_EQ(log, k.pressed) << k.what;
        while (!::drawingOrder().empty()) delete ::drawingOrder().front();
    }
}

// The depth puts a strain on the placing of descendants: work repeated at every level, or a child
// placed before its parent, would show here.
TEST_F(PanelTest, AThousandNestedPanelsFollowTheOutermostWhenItIsAnchoredAgain) {
    auto* outermost = new Panel(0, 0, 1, 1, "0");
    Panel* innermost = outermost;
    for (int depth = 1; depth < 1000; ++depth) {
        auto* panel = new Panel(0, 0, 1, 1, std::to_string(depth));
        innermost->add(panel);
        innermost = panel;
    }
    auto* row = new Label(0, 0, 0, 0, "Row");
    innermost->addRow(row, 2);
    // The repeated 5 checks that anchoring again with unchanged values leaves the tree where it
    // was.
    for (float offset : {2.0f, 5.0f, 5.0f}) {  // anchored again, the last time with the same values
        anchorTo(outermost, Anchor::topLeft, offset, offset, 60, 40);
        EXPECT_FLOAT_EQ(outermost->left, -4.0f / 3 + offset * cellSize);
        // Climbs from the row to the outermost panel, which has no parent and ends the loop.
        // Corners alone are compared, as 60 cells of width less 2 a level are used up after 30
        // levels.
        for (const Widget* at = row; parentOf(at); at = parentOf(at)) {
            const Rect inner = static_cast<const Panel*>(parentOf(at))->innerArea();
            ASSERT_EQ(at->left, inner.left) << "offset " << offset;
            ASSERT_EQ(at->top, inner.top) << "offset " << offset;
        }
    }
    delete outermost;
}

TEST_F(PanelTest, ANullControlIsAnInvalidArgumentWhereverItIsPlaced) {
    Panel panel(0, 0, 1, 1, "Panel");
    // True just for a thrown string with exactly this text. A call that throws nothing gives
    // false, and the comparison goes through std::string because two char pointers would compare
    // by address.
    const auto invalid = [](auto place) {
        try {
            place();
        } catch (const char* what) {
            return std::string(what) == "Invalid argument";
        }
        return false;
    };
    EXPECT_TRUE(invalid([] { anchorTo(nullptr, Anchor::centre, 0, 0, 1, 1); }));
    EXPECT_TRUE(invalid([&panel] { panel.add(nullptr); }));
    EXPECT_TRUE(invalid([&panel] { panel.addRow(nullptr, 1); }));
    EXPECT_TRUE(invalid([] { setModal(nullptr, true); }));
}

// The horizontal extent of a box's side walls as the perspective shows them: each reaches back to depth -1.1, so an
// edge at x shows its wall stretching to x / 1.1.
float wallLeftmost(const Widget& box) { return std::min(box.left, box.left / 1.1f); }
// The mirror of the left side. Right of the middle the front edge itself is the furthest point,
// but left of it the wall leans inwards: an edge at -0.55 shows its wall reaching -0.5, into the
// gap to the next box.
float wallRightmost(const Widget& box) { return std::max(box.right(), box.right() / 1.1f); }

TEST_F(PanelTest, ARowOfSeveralControlsFillsTheInnerWidthWithWallsACellApartAndFollowsThePanel) {
    const struct Case {
        const char* what;
        std::vector<float> widths;  // cells, 0 for a share
    } cases[] = {
        {"a field and a button", {0, 8}},
        {"two shares", {0, 0}},
        {"a share between two fixed", {5, 0, 5}},
        {"one control", {0}},
    };
    // The walls lean towards the window's middle, so the row is tried on the left, in the middle
    // and on the right, where they lean in different directions.
    const Anchor anchors[] = {Anchor::topLeft, Anchor::top, Anchor::topRight};
    for (const Case& k : cases) {
        for (const Anchor anchor : anchors) {
            auto* panel = new Panel(0, 0, 1, 1, "Panel");
            std::vector<Panel::RowCell> cells;
            for (float w : k.widths) cells.push_back({new Label(0, 0, 0, 0, "x"), w});
            // A row of 2 cells and its gap, which is why the row under test is expected 3 cells
            // down.
            panel->addRow(new Label(0, 0, 0, 0, "above"), 2);
            panel->addRow(cells, 3);
            // The size and the text scale change while the row exists, so its widths must be
            // worked out again and not kept from when it was added.
            for (const auto& [width, height, scale] : {std::tuple{800, 600, 1}, std::tuple{1280, 720, 2}}) {
                resizeView(width, height);
                setTextScale(scale);
                anchorTo(panel, anchor, 1, 1, 40, 20);
                const float c = cellSize;
                const Rect inner = panel->innerArea();
                const std::string where = std::string(k.what) + " at " + std::to_string(width) + " anchor " +
                                          std::to_string(static_cast<int>(anchor));
                EXPECT_FLOAT_EQ(cells.front().control->left, inner.left) << where;
                // The shares are sums and quotients of floats, so the right end is allowed a small
                // error where the left has none to gather.
                EXPECT_NEAR(cells.back().control->right(), inner.right(), 1e-5f) << where << ": the row fills the width";
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    const Widget& box = *cells[i].control;
                    EXPECT_FLOAT_EQ(box.top, inner.top - 3 * c) << where << ": below the first row and a cell";
                    EXPECT_FLOAT_EQ(box.height, 3 * c) << where;
                    // A width of 0 stands for a share, whose size depends on the others, so just
                    // the fixed ones are compared directly.
                    if (cells[i].width > 0) {
                        EXPECT_FLOAT_EQ(box.width, cells[i].width * c) << where;
                    }
                    if (i > 0) {
                        // The distance is measured between the walls as seen and not between the
                        // front edges, which have to stand further apart wherever a wall leans
                        // into the gap.
                        EXPECT_GE(wallLeftmost(box) - wallRightmost(*cells[i - 1].control), c * 0.999f)
                            << where << ": walls " << i - 1 << " and " << i << " a cell apart";
                    }
                }
            }
            delete panel;
            // Scale and size go back before the next panel, as both are global and outlast the one
            // just deleted.
            setTextScale(1);
            resizeView(800, 600);
        }
    }
    Panel panel(0, 0, 1, 1, "Panel");
    Label stray(0, 0, 0, 0, "stray");
    // No cells at all, a negative width, an infinite width and a null control. The stray label is
    // in two of them, so a row that added its controls before checking would leave it with a
    // parent.
    for (const std::vector<Panel::RowCell>& bad : {std::vector<Panel::RowCell>{}, {{&stray, -1}},
                                                   {{&stray, std::numeric_limits<float>::infinity()}}, {{nullptr, 1}}})
        EXPECT_THROW(panel.addRow(bad, 2), const char*) << bad.size();
    EXPECT_EQ(parentOf(&stray), nullptr) << "a refused row adds nothing";
}

TEST_F(PanelTest, TheRowsBelowARowThatLeavesItsPanelMoveUp) {
    Panel panel(0, 0, 1, 1, "Panel");
    Panel other(0, 0, 1, 1, "Other");
    auto* first = new Label(0, 0, 0, 0, "1");
    auto* second = new Label(0, 0, 0, 0, "2");
    auto* third = new Label(0, 0, 0, 0, "3");
    panel.addRow(first, 2);
    panel.addRow(second, 3);
    panel.addRow(third, 1);
    const float top = panel.innerArea().top;
    // Adding a control to another panel takes it out of its old one. The third row was at 2 + 1 +
    // 3 + 1 = 7 cells and moves up to 2 + 1 = 3, so the gap goes along with the row.
    other.addRow(second, 3);  // moved to another panel
    EXPECT_FLOAT_EQ(third->top, top - 3 * cellSize);
    // Deleting a control has to close up the rows just as moving it does.
    delete first;
    EXPECT_FLOAT_EQ(third->top, top) << "the last row left is the first";
}

TEST_F(PanelTest, ARowWithoutAHeightIsAsHighAsItsTallestControlNeeds) {
    auto* panel = new Panel(0, 0, 1, 1, "Panel");
    const struct Case {
        Widget* control;
        float cells;
    } cases[] = {
        {new Label(0, 0, 0, 0, "Label"), 2},
        {new Button(0, 0, 0, 0, "Button", nullptr), 3},
        {new TextInput(0, 0, 0, 0, "Name", 8, nullptr), 6},
        {new ListBox(0, 0, 0, 0, "List", nullptr), 5},
        {new Slider(0, 0, 0, 0, "Volume", nullptr), 5},
        {new ProgressBar(0, 0, 0, 0, "Health"), 5},
        {new Checkbox(0, 0, 0, 0, "Sound", nullptr), 3},
        {new Choice(0, 0, 0, 0, "Quality", {"Low", "High"}, nullptr), 3},
        {new TextView(0, 0, 0, 0, "Log"), 3},
    };
    EXPECT_FLOAT_EQ(panel->naturalHeight(), 5) << "its caption, an empty row, a row and the margin";
    float rows = 0;
    for (const Case& k : cases) {
        // No height is given, so each control's own need decides, as the cells in the table say.
        panel->addRow(k.control);
        EXPECT_FLOAT_EQ(k.control->height, k.cells * cellSize) << dynamic_cast<Label*>(k.control)->caption;
        // The heights add up to 35 and each row brings one gap, 44 in all. The last row has no gap
        // after it, hence the 1 taken off: 4 + 44 - 1 = 47 cells.
        rows += k.cells + 1;
    }
    EXPECT_FLOAT_EQ(panel->naturalHeight(), 4 + rows - 1) << "its rows one cell apart";
    auto* label = new Label(0, 0, 0, 0, "Label");
    auto* field = new TextInput(0, 0, 0, 0, "Name", 8, nullptr);
    // The label's 6 is its width in cells. The 6 checked below is a height and comes from the text
    // field, which stretches the label from the 2 cells it would need alone.
    panel->addRow({{label, 6}, {field, 0}});
    EXPECT_FLOAT_EQ(label->height, 6 * cellSize) << "a row is as high as its tallest control";
    delete panel;
}
