#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/device/screen.h"
#include "platform/assets/glyph_image.h"

namespace sous {

/// A font file. It is never hinted, so text keeps its proportions at every size.
class Typeface final : public Font {
 public:
  /// Throws `FatalError` when the file is missing or broken.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface() override;

  float CapHeight() const override { return capHeight; }
  float Advance(char32_t character) const override;
  float Kerning(char32_t left, char32_t right) const override;

  /// At a font size in pixels.
  GlyphImage Rasterize(char32_t character, float size) const;

 private:
  struct Face;

  std::unique_ptr<Face> face;
  float capHeight = 0;
  mutable std::unordered_map<char32_t, float> advances;
  mutable std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace sous
