// How the overlay pass draws its glyph cells, icons and boxes: batched, or the reference way with the same pixels.
#pragma once

#include "../api.h"

// batchedCells: one array of quads over a glyph atlas texture; perCharacterCells: one glRasterPos and one
// glDrawPixels a cell and immediate-mode boxes.
enum CellPath { batchedCells, perCharacterCells };

// Batched by default.
ZVK_API extern CellPath& cellPath;
