#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/device/screen.h"
#include "platform/assets/bitmap.h"

namespace sous {

/// A white character whose shape is in the alpha, with a clear pixel around it.
struct GlyphImage {
  Bitmap bitmap;
  /// From the pen to the top left corner, in pixels with y down.
  Vec2i offset{};
};

/// A font file. It is never hinted, so text keeps its proportions at every size.
class Typeface final : public Font {
 public:
  /// Throws `FatalError` when the file is missing or broken.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface() override;

  float CapHeight() const override { return capHeight; }
  float Advance(char32_t character) const override;
  float Kerning(char32_t left, char32_t right) const override;

  /// At a font size in pixels, grown on all sides by `outline` pixels with round corners.
  GlyphImage Rasterize(char32_t character, float size, float outline) const;

 private:
  struct Face;

  std::unique_ptr<Face> face;
  float capHeight = 0;
  mutable std::unordered_map<char32_t, float> advances;
  mutable std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace sous
