#include "platform/render/picture_cache.h"

namespace sous {
namespace {

/// So little magnification cannot be seen, and is not worth a copy of four times the memory.
constexpr float kUnnoticedStretch = 1.05f;

}  // namespace

PictureCache::Copy PictureCache::Get(const Picture& picture, float density) {
  const auto scaleOf = [](std::size_t index) { return kBakedScales[index] / 100.0f; };
  std::size_t index = 0;
  while (index + 1 < kBakedScales.size() && scaleOf(index) * kUnnoticedStretch < density) ++index;

  Atlas::Region& region = regions[&picture][index];
  if (region.page.expired()) {
    Bitmap bitmap = Bitmap::LoadPng(assets.PictureFile(picture.name, kBakedScales[index]));
    bitmap.Bleed();
    region = atlas.Add(bitmap);
  }
  return {atlas.Use(region), region.area, scaleOf(index)};
}

}  // namespace sous
