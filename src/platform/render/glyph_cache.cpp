#include "platform/render/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace sous {
namespace {

/// Glyphs lie between pixels. Made about twice as fine as the screen, they stay crisp wherever they
/// land, and glide without jitter.
constexpr float kOversampling = 1.6f;
/// A large glyph needs no more than this many extra pixels of font size.
constexpr float kMostOversampling = 48;
constexpr float kStepsPerDoubling = 3;
constexpr float kSmallestSize = 16;
constexpr float kLargestSize = 512;
constexpr float kOutlineStepsPerEm = 400;

int SizeStep(float onScreen) {
  const float wanted = std::min(onScreen * kOversampling, onScreen + kMostOversampling);
  const float size = std::fmin(std::fmax(wanted, kSmallestSize), kLargestSize);
  return static_cast<int>(std::ceil(std::log2(size) * kStepsPerDoubling));
}

}  // namespace

GlyphCache::Copy GlyphCache::Get(const DrawGlyph& glyph) {
  const int sizeStep = SizeStep(Magnification(glyph.transform));
  const int outlineStep = static_cast<int>(std::lround(glyph.outline * kOutlineStepsPerEm));
  Entry& entry = entries[{glyph.font, glyph.character, sizeStep, outlineStep}];
  if (entry.region.page.expired()) {
    const float size = std::round(std::exp2(sizeStep / kStepsPerDoubling));
    const GlyphImage image = dynamic_cast<const Typeface&>(*glyph.font)
                                 .Rasterize(glyph.character, size)
                                 .Grown(size * outlineStep / kOutlineStepsPerEm);
    entry = {atlas.Add(image.bitmap),
             {Vec2(image.offset) / size, Vec2(image.offset + image.bitmap.Size()) / size}};
  }
  return {atlas.Use(entry.region), entry.region.area, entry.bounds};
}

}  // namespace sous
