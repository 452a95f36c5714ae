// The demo's menu in Dear ImGui: each control at the pixel rectangle the toolkit gives the demo's placement.
#include "peer_menu.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

const char fontPath[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // Debian's fonts-dejavu-core
constexpr float fontPixels = 13;                                             // ImGui's own default size

// The demo's texts, in UTF-8 as ImGui wants them.
const char newGame[] = "Новая игра";
const char quit[] = "Выход";
const char namePrompt[] = "Введите ваше имя:";
const char mission[] =
    "Эта миссия особенно сложная. Вы в составе группы из 3457 человек должны уничтожить злобного монстра.\n"
    "Будьте внимательны монстр не собирается сдаваться.";
const char* const items[] = {"first", "second", "The 3"};

// A control's placement as the demo gives it: x, y, width, height as fractions of the centred square.
struct Placement {
    float x, y, width, height;
};
constexpr Placement newGameButton{0.25f, 0.5f, 0.5f, 0.2f};
constexpr Placement quitButton{0.25f, 0.8f, 0.5f, 0.2f};
constexpr Placement slider{0, 0.25f, 0.2f, 0.2f};
constexpr Placement textView{0, 0.7f, 0.2f, 0.3f};
constexpr Placement textInput{0.75f, 0, 0.25f, 0.1f};
constexpr Placement listBox{0.75f, 0.6f, 0.25f, 0.4f};

// What the controls hold between frames.
struct MenuState {
    float sliderValue = 1;  // the toolkit's slider starts at its right end
    char name[20] = {};     // the text input's 20 bytes
    int chosen = 0;
} state;

const ImVec4 overlayGreen{0, 1, 0, 0.5f};

// Moves the cursor to the placement's top-left pixel and returns its size in pixels: the square is the window's
// shorter side, centred, as the toolkit places its controls.
ImVec2 placeAt(const Placement& p, int windowWidth, int windowHeight) {
    const float side = static_cast<float>(std::min(windowWidth, windowHeight));
    ImGui::SetCursorPos({(static_cast<float>(windowWidth) - side) / 2 + p.x * side,
                         (static_cast<float>(windowHeight) - side) / 2 + p.y * side});
    return {p.width * side, p.height * side};
}

}  // namespace

ImFont* addPeerFont(float pixels) {
    if (std::FILE* font = std::fopen(fontPath, "rb"))
        std::fclose(font);
    else
        throw std::runtime_error(std::string("no font at ") + fontPath + " (install fonts-dejavu-core)");
    ImGuiIO& io = ImGui::GetIO();
    return io.Fonts->AddFontFromFileTTF(fontPath, pixels, nullptr, io.Fonts->GetGlyphRangesCyrillic());
}

void setUpPeerMenu() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in the working folder
    addPeerFont(fontPixels);
    ImGuiStyle& style = ImGui::GetStyle();
    style.Colors[ImGuiCol_ChildBg] = overlayGreen;
    style.Colors[ImGuiCol_Button] = overlayGreen;
}

void drawPeerMenu(int windowWidth, int windowHeight) {
    // One window over the whole client area, drawing nothing itself; the controls' boxes are its children.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##menu", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar();

    ImGui::Button(newGame, placeAt(newGameButton, windowWidth, windowHeight));
    ImGui::Button(quit, placeAt(quitButton, windowWidth, windowHeight));

    // The slider's caption is the mission's first line, clipped to the control as the toolkit's label is.
    ImGui::BeginChild("##slider", placeAt(slider, windowWidth, windowHeight), false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
    ImGui::TextUnformatted(mission, std::strchr(mission, '\n'));
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::SliderFloat("##value", &state.sliderValue, 0, 1, "");
    ImGui::EndChild();

    ImGui::BeginChild("##view", placeAt(textView, windowWidth, windowHeight), true);
    ImGui::TextWrapped("%s", mission);
    ImGui::EndChild();

    ImGui::BeginChild("##name", placeAt(textInput, windowWidth, windowHeight), true, ImGuiWindowFlags_NoScrollbar);
    ImGui::TextWrapped("%s", namePrompt);
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::InputText("##field", state.name, sizeof state.name);
    ImGui::EndChild();

    ImGui::BeginChild("##list", placeAt(listBox, windowWidth, windowHeight), true);
    ImGui::TextUnformatted("My list box");
    if (ImGui::BeginListBox("##items", ImVec2(-FLT_MIN, -FLT_MIN))) {
        for (int i = 0; i < 3; ++i)
            if (ImGui::Selectable(items[i], i == state.chosen)) state.chosen = i;
        ImGui::EndListBox();
    }
    ImGui::EndChild();

    ImGui::End();
}
