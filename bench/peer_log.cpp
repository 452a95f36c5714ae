// The log in Dear ImGui the cheapest way it has: a child window whose list clipper submits only the rows in view,
// scrolled to the end each frame, in DejaVu Sans at the toolkit's 8-pixel rows with no spacing between them.
#include "peer_log.h"

#include <imgui.h>

#include <string>
#include <vector>

#include "grid_layout.h"
#include "log_lines.h"
#include "peer_menu.h"

namespace {

std::vector<std::string> lines;  // the log's lines, as the toolkit's view holds them
ImFont* rowFont = nullptr;       // DejaVu Sans a text cell high

ImVec2 pixels(int x, int y) { return {static_cast<float>(x * gridCell), static_cast<float>(y * gridCell)}; }

// The rows the clipper lets through, then the scroll kept at the end, as the view's follow mode keeps it.
void drawRows() {
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(lines.size()), ImGui::GetTextLineHeightWithSpacing());  // rows of a known height
    while (clipper.Step())
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            ImGui::TextUnformatted(line.data(), line.data() + line.size());
        }
    ImGui::SetScrollY(ImGui::GetScrollMaxY());
}

}  // namespace

void setUpPeerLog(int characters) {
    lines = logLines(characters);
    rowFont = addPeerFont(gridCell);
}

void drawPeerLog() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({static_cast<float>(gridWidth), static_cast<float>(gridHeight)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##window", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar();
    // The view's box, then its text area a cell inside it: a black child window exactly its rows high.
    ImGui::GetWindowDrawList()->AddRectFilled(pixels(logLeft, logTop), pixels(logLeft + logColumns + 2, logTop + logRows + 2),
                                              ImGui::GetColorU32(ImGuiCol_Button));
    ImGui::SetCursorPos(pixels(logLeft + 1, logTop + 1));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 1));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::BeginChild("##log", pixels(logColumns, logRows));
    ImGui::PushFont(rowFont);
    drawRows();
    ImGui::PopFont();
    ImGui::EndChild();
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
    ImGui::End();
}
