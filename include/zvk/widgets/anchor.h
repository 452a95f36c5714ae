// Placement by the window's edges, in text cells, so that a layout follows the window and the font.
#pragma once

#include "../api.h"

class Widget;

// The nine anchors of the window: its corners, the middles of its edges, and its centre.
enum class Anchor { topLeft, top, topRight, left, centre, right, bottomLeft, bottom, bottomRight };

// Places the control by the anchor, x, y, width and height all in text cells (8 * textScale window pixels). An
// offset from an anchored edge runs inward from it; along an edge whose middle is the anchor, and for the centre,
// the control is centred and the offset moves it right or down. The control keeps its place across every reshape
// and change of text scale; outside the window it is clipped or not drawn. Throws "Invalid argument", leaving the
// control where it was, for a number that is not finite or a negative width or height.
ZVK_API void anchorTo(Widget* control, Anchor anchor, float x, float y, float width, float height);
