// Which glyphs the font draws: the classic set, where many ASCII marks draw as blank cells, or every printable ASCII
// character.
#pragma once

#include "../api.h"

enum class FontGlyphs { classic, fullAscii };

// classic (the default) keeps the font as it has always been; fullAscii adds the marks ! " # $ % & ' ( ) ? @ [ \ ]
// ^ _ { | } ~. Takes effect from the next display pass.
ZVK_API void setFontGlyphs(FontGlyphs glyphs);
ZVK_API FontGlyphs fontGlyphs();
