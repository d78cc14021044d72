#pragma once

#include <array>
#include <unordered_map>

#include "platform/assets/asset_library.h"
#include "platform/render/atlas.h"

namespace sous {

/// Loads each picture when it is first drawn, at the smallest baked scale that is sharp enough.
class PictureCache {
 public:
  struct Copy {
    SDL_Texture* texture;
    /// In fractions of the texture.
    Rect area;
    /// Its pixels for each reference pixel.
    float scale;
  };

  PictureCache(Atlas& atlas, const AssetLibrary& assets) : atlas(atlas), assets(assets) {}

  /// Throws `FatalError` when the file is missing or broken.
  Copy Get(const Picture& picture, float density);

 private:
  /// In percent of the reference size.
  static constexpr std::array kBakedScales{25, 50, 100, 200};

  Atlas& atlas;
  const AssetLibrary& assets;
  std::unordered_map<const Picture*, std::array<Atlas::Region, kBakedScales.size()>> regions;
};

}  // namespace sous
