// The batched player: the overlay's commands as one array of textured, coloured quads and lines over the glyph
// atlas, each cell where glDrawPixels would put it.
#pragma once

#include <GL/gl.h>

#include <cstddef>

#include "commands.h"
#include "raster_pixel.h"

// Adds the count commands, in order, to the batch (batch.h) that drawBatch draws under the overlay pass's state
// (overlay_state.h), with the pixels that the reference player draws there; a full batch is drawn at once. The
// cells of a run that lie side by side are one quad over a run strip of the atlas, a box's face is left out under
// its black area (whose opaque black would replace every sample there), the black area is drawn around the opaque
// cells over it rather than under them (held_black_area.h), and an icon that the atlas has no room for is drawn the
// reference way in its turn. Cells are opaque whatever the alpha of their colour, as on the reference path.
void playBatched(const DrawCommand* commands, std::size_t count, const PassView& view);
