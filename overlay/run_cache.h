// Runs of glyphs kept in the atlas's strips, so that a run of cells draws as one quad.
#pragma once

#include "glyph_atlas.h"

// Starts an overlay pass: the strips its runs use are kept for them until it ends.
void startRunPass();

// The strip that shows the count bytes (2 to runLength), given out on its first use and written by the next
// uploadNewRuns; false when every strip holds a run of this pass already.
bool runStripOf(const char* bytes, int count, AtlasCell& strip);

// Writes the runs given strips since the last call into the bound atlas, under the overlay's state.
void uploadNewRuns();
