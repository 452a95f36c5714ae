// What the frame's display pass and the toolkit's drawing calls use of the overlay batch and the echo; internal to
// the library, not installed.
#pragma once

// The overlay pass opens the batch and holds it for the toolkit's own controls; a control of the application's
// own draws with the batch released, each drawing call flushing its own. Outside the pass nothing is batched.
void openOverlayPass(bool open);
void holdOverlay(bool hold);
void flushUnlessHeld();
// Inside the pass on the batched path, drawing for a control of the toolkit's own: the state is the overlay's.
bool overlayHeld();

// The cells of count bytes rightward from the lower-left corner (x, y), each cellSize on from the one before (the
// offset summed in float), as drawGlyphCell draws them one by one.
void drawGlyphLine(float x, float y, const char* chars, int count);

// Writes the text and a line feed to standard output, or appends them to the pass's echo while it is held.
void echoText(const char* text);

// Inside the display pass the echo is collected; releasing it writes the pass's strings in one write.
void holdEcho();
void releaseEcho();
