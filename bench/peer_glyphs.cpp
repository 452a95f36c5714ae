// Glyphs told from boxes and lines by their texture coordinates: only a glyph samples the font's own texels.
#include "peer_glyphs.h"

#include <imgui.h>

namespace {

// Whether the coordinate lies in the atlas's rectangle of baked lines, if it has one.
bool inBakedLines(ImFontAtlas& atlas, const ImVec2& uv) {
    if (atlas.PackIdLines < 0) return false;
    const ImFontAtlasCustomRect& r = *atlas.GetCustomRectByIndex(atlas.PackIdLines);
    const float left = r.X * atlas.TexUvScale.x, top = r.Y * atlas.TexUvScale.y;
    const float right = (r.X + r.Width) * atlas.TexUvScale.x, bottom = (r.Y + r.Height) * atlas.TexUvScale.y;
    return uv.x >= left && uv.x <= right && uv.y >= top && uv.y <= bottom;
}

}  // namespace

long glyphQuads(const ImDrawData& data) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    long vertices = 0;
    for (int l = 0; l < data.CmdListsCount; ++l)
        for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer)
            if ((v.uv.x != atlas.TexUvWhitePixel.x || v.uv.y != atlas.TexUvWhitePixel.y) && !inBakedLines(atlas, v.uv)) ++vertices;
    return vertices / 4;
}
