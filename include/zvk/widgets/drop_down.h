// A drop-down: its caption and the option chosen beside a down arrow cell; a press, Enter or Space opens the list of
// its options below it (above it where the window has no room below), over every other control.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "label.h"

class DropDownList;

class ZVK_API DropDown : public Label {
public:
    DropDown(float x, float y, float width, float height, const std::string& caption, std::vector<std::string> options,
             std::function<void(int index)> changeCallback);
    // Closes its list first, from inside any callback too.
    ~DropDown() override;

    // Chooses the option, kept within the options, without the callback.
    void setIndex(int i);
    // Opens the list, its highlight on the option chosen, or closes it without choosing. A list opens only for a
    // control with options that input may reach and its scrolling panels show, and closes by itself when the control
    // is hidden, disabled, deleted or scrolled out of view, or the window shrinks.
    void setOpen(bool shown);

    void onMouse(int button, int state, float x, float y) override;
    void onKey(unsigned char key, int x, int y) override;
    void update() override;  // closes the list when the window has shrunk since it opened
    void draw() override;
    bool drawsThroughBatch() const override;
    float naturalHeight() const override;  // 3: the box around its row
    bool takesKeys() const override;

    static constexpr int visibleRows = 8;  // the most rows its open list shows; the wheel scrolls the others

    const std::vector<std::string> options;
    int index;                                // the option chosen, 0 for a new drop-down; set with setIndex
    bool open;                                // whether its list shows; set with setOpen
    int highlighted;                          // the option highlighted in the open list
    int firstVisible;                         // the option in the open list's first row
    std::function<void(int)> changeCallback;  // with the new index, when the list chooses another option

private:
    friend class DropDownList;
    std::unique_ptr<DropDownList> list;  // the open list, over the controls
};
