// The benchmark's grid drawn with Dear ImGui for the peer: the same controls, texts and pixel rectangles.
#pragma once

// Makes the grid of the given number of controls; after setUpPeerMenu.
void setUpPeerGrid(int count);

// Lays the grid out; between ImGui's NewFrame and Render.
void drawPeerGrid();
