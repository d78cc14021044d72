#include "platform/render/atlas.h"

#include <algorithm>
#include <optional>

#include "platform/owned.h"
#include "platform/sdl.h"

namespace sous {
namespace {

constexpr int kPageSide = 1024;
/// A larger bitmap would waste much of a page, and gets one of its own size.
constexpr int kLargestShared = 600;

}  // namespace

/// Filled from the top in shelves, each as high as the bitmap that opened it.
class Atlas::Page {
 public:
  Page(SDL_Renderer& renderer, Vec2i size)
      : size(size),
        texture(Require(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                        "no texture can be made")) {
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }

  /// Where the bitmap now lies, without its outermost pixels; none when there is no room.
  std::optional<Rect> Put(const Bitmap& bitmap) {
    const auto corner = Reserve(bitmap.Size());
    if (!corner) return std::nullopt;
    const SDL_Rect target{corner->x, corner->y, bitmap.Size().x, bitmap.Size().y};
    SDL_UpdateTexture(texture.get(), &target, bitmap.Data(), bitmap.Pitch());
    return Rect{Vec2(*corner + 1) / Vec2(size), Vec2(*corner + bitmap.Size() - 1) / Vec2(size)};
  }

  SDL_Texture* Texture() const { return texture.get(); }
  std::size_t Bytes() const { return sizeof(Pixel) * size.x * size.y; }

  std::int64_t lastUsed = 0;

 private:
  struct Shelf {
    int top;
    int height;
    int filled = 0;
  };

  std::optional<Vec2i> Reserve(Vec2i wanted) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& open) {
      const bool snug = wanted.y <= open.height && 3 * wanted.y >= 2 * open.height;
      return snug && open.filled + wanted.x <= size.x;
    });
    if (shelf == shelves.end()) {
      const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
      if (wanted.x > size.x || top + wanted.y > size.y) return std::nullopt;
      shelf = shelves.insert(shelf, {top, wanted.y});
    }
    shelf->filled += wanted.x;
    return Vec2i(shelf->filled - wanted.x, shelf->top);
  }

  Vec2i size;
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  std::vector<Shelf> shelves;
};

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
  // Filtering reaches a pixel beyond the edge, and must not find a neighbour there.
  const Bitmap padded = bitmap.Extruded();
  const bool shares = std::max(padded.Size().x, padded.Size().y) <= kLargestShared;
  for (const auto& page : pages) {
    if (const auto area = shares ? page->Put(padded) : std::nullopt) return {page, *area};
  }
  const auto page = std::make_shared<Page>(renderer, shares ? Vec2i(kPageSide) : padded.Size());
  pages.push_back(page);
  return {page, page->Put(padded).value()};
}

SDL_Texture* Atlas::Use(const Region& region) const {
  const std::shared_ptr<Page> page = region.page.lock();
  if (!page) return nullptr;
  page->lastUsed = frame;
  return page->Texture();
}

void Atlas::EndFrame() {
  while (Bytes() > budget) {
    const auto stalest = std::ranges::min_element(pages, {}, &Page::lastUsed);
    if ((*stalest)->lastUsed == frame) break;
    pages.erase(stalest);
  }
  ++frame;
}

std::size_t Atlas::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& page : pages) bytes += page->Bytes();
  return bytes;
}

}  // namespace sous
