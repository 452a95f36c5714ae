// The grid in Dear ImGui: each control at its pixel rectangle in one window, captions clipped to their controls on
// the CPU, as ImGui clips a button's, so that no control splits the draw list.
#include "peer_grid.h"

#include <imgui.h>

#include <array>
#include <vector>

#include "grid_layout.h"

namespace {

std::vector<GridControl> controls;          // the grid's controls, in drawing order
std::vector<float> values;                  // each slider's value, at its right end as the toolkit starts it
std::vector<bool> checks;                   // each check box's state
std::vector<std::array<char, 20>> fields;   // each text input's 20 bytes

ImVec2 pixels(int x, int y) { return {static_cast<float>(x * gridCell), static_cast<float>(y * gridCell)}; }

// A caption on the control's second cell row, clipped to the control.
void caption(const GridControl& c, int indent) {
    const ImVec2 at = pixels(c.x + indent, c.y + 1), end = pixels(c.x + c.width, c.y + c.height);
    const ImVec4 clip{at.x, at.y, end.x, end.y};
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, at, ImGui::GetColorU32(ImGuiCol_Text), c.text.c_str(), nullptr, 0,
                                        &clip);
}

// The item at the control's row `row`, as wide as the control.
void placeItem(const GridControl& c, int row) {
    ImGui::SetCursorPos(pixels(c.x, c.y + row));
    ImGui::SetNextItemWidth(static_cast<float>(c.width * gridCell));
}

// The box round the whole control that the toolkit's check box and text input have, as a button has.
void boxRound(const GridControl& c) {
    ImGui::GetWindowDrawList()->AddRectFilled(pixels(c.x, c.y), pixels(c.x + c.width, c.y + c.height),
                                              ImGui::GetColorU32(ImGuiCol_Button));
}

void drawControl(std::size_t i) {
    const GridControl& c = controls[i];
    switch (c.kind) {
    case GridKind::button:
        ImGui::SetCursorPos(pixels(c.x, c.y));
        ImGui::Button(c.text.c_str(), pixels(c.width, c.height));
        break;
    case GridKind::label:
        caption(c, 0);
        break;
    case GridKind::slider:
        caption(c, 0);
        placeItem(c, 3);
        ImGui::SliderFloat("##value", &values[i], 0, 1, "");
        break;
    case GridKind::checkbox: {
        boxRound(c);
        bool checked = checks[i];
        ImGui::SetCursorPos(pixels(c.x + 1, c.y));
        if (ImGui::Checkbox(c.text.c_str(), &checked)) checks[i] = checked;
        break;
    }
    case GridKind::textInput:
        boxRound(c);
        placeItem(c, 0);
        ImGui::InputText("##field", fields[i].data(), fields[i].size());
        break;
    }
}

}  // namespace

void setUpPeerGrid(int count) {
    controls = gridControls(count);
    values.assign(controls.size(), 1.0f);
    checks.assign(controls.size(), false);
    fields.assign(controls.size(), {});
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == GridKind::textInput) controls[i].text.copy(fields[i].data(), fields[i].size() - 1);
}

void drawPeerGrid() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({static_cast<float>(gridWidth), static_cast<float>(gridHeight)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##grid", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        drawControl(i);
        ImGui::PopID();
    }
    ImGui::End();
}
