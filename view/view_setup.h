// What the frame sets in the view: the window's size, and the projection and cell size that follow from it.
#pragma once

#include <zvk/view/view.h>

#include "../zvk_internal.h"

// Stores the window's size (each at least 1), the projection of view units and the cell size. Makes no GL call.
ZVK_INTERNAL void resizeView(int width, int height);

// The frame's projection, 16 floats column by column: perspective with view units exact at depth -1.
const float* viewProjection();

// The window's top-right corner in view units (its bottom-left corner is the negative).
ViewPoint viewCorner();

// Called after every change of the window's size or the text scale (the placements of the controls follow it).
void setViewListener(void (*listener)());

// Whether a frame was asked for since the last call.
bool takeRedrawRequest();
