#pragma once

#include <map>
#include <tuple>

#include "platform/assets/typeface.h"
#include "platform/render/atlas.h"

namespace sous {

/// Rasterises each character for the size it has on the screen. Sizes go in steps, so a label that
/// grows or shrinks needs only a few copies.
class GlyphCache {
 public:
  struct Copy {
    SDL_Texture* texture;
    /// In fractions of the texture.
    Rect area;
    /// What the area covers, in units of the font size from the pen, with y down.
    Rect bounds;
  };

  explicit GlyphCache(Atlas& atlas) : atlas(atlas) {}

  Copy Get(const DrawGlyph& glyph);

 private:
  struct Entry {
    Atlas::Region region;
    Rect bounds;
  };

  Atlas& atlas;
  /// By font, character, step of the size and step of the outline.
  std::map<std::tuple<const Font*, char32_t, int, int>, Entry> entries;
};

}  // namespace sous
