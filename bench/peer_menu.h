// The demo's menu drawn with Dear ImGui for the benchmark's peer: the same controls, texts, places and sizes.
#pragma once

struct ImFont;

// Adds DejaVu Sans at the given size in pixels, with the Cyrillic glyphs, to ImGui's fonts; the first one added is
// the default. Before the first frame.
ImFont* addPeerFont(float pixels);

// Loads a font with the Cyrillic glyphs and gives the boxes the toolkit's translucent green; after CreateContext.
void setUpPeerMenu();

// Lays the menu out for a window of the given size; between ImGui's NewFrame and Render.
void drawPeerMenu(int windowWidth, int windowHeight);
