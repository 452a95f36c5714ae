// The glyphs in Dear ImGui's draw data, counted so that the bench can set them beside the toolkit's.
#pragma once

struct ImDrawData;

// The glyph quads: vertices sampling neither the atlas's white texel nor its baked lines, four a glyph.
long glyphQuads(const ImDrawData& data);
