// The benchmark's log drawn with Dear ImGui for the peer: the same lines, rows and pixel rectangle as the text view.
#pragma once

// Makes the log of the given number of characters and its 8-pixel font; after setUpPeerMenu, before the first frame.
void setUpPeerLog(int characters);

// Lays the log out, its last lines in view; between ImGui's NewFrame and Render.
void drawPeerLog();
