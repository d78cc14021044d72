#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_render.h>

#include "platform/assets/bitmap.h"

namespace sous {

/// Gathers bitmaps on a few large textures, so that many can be drawn in one call. Over its budget
/// it drops the pages that have gone unused the longest.
class Atlas {
  class Page;

 public:
  /// Where a bitmap lies, for as long as its page is kept.
  struct Region {
    std::weak_ptr<Page> page;
    /// In fractions of the texture.
    Rect area;
  };

  Atlas(SDL_Renderer& renderer, std::size_t budgetInBytes)
      : renderer(renderer), budget(budgetInBytes) {}

  /// Throws `FatalError` when no texture can be made.
  Region Add(const Bitmap& bitmap);
  /// Good until the end of the frame; none when the bitmap must be added again.
  SDL_Texture* Use(const Region& region) const;
  /// What this frame used is kept, whatever the budget.
  void EndFrame();
  void Clear() { pages.clear(); }

  std::size_t Bytes() const;

 private:
  SDL_Renderer& renderer;
  std::size_t budget;
  std::vector<std::shared_ptr<Page>> pages;
  std::int64_t frame = 0;
};

}  // namespace sous
