#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace sous {

/// Alpha is not premultiplied.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
class Bitmap {
 public:
  explicit Bitmap(Vec2i size = {}, Pixel fill = {});

  /// Throws `FatalError` when the file is missing or broken.
  static Bitmap LoadPng(const std::filesystem::path& file);
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Vec2i Size() const { return size; }
  /// The length of a row in bytes.
  int Pitch() const { return size.x * static_cast<int>(sizeof(Pixel)); }
  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }
  Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

  /// Gives clear pixels the colour of the visible ones beside them. Filtering mixes the two, and
  /// would otherwise draw a dark fringe around every shape.
  void Bleed();
  /// One pixel larger on each side, with the edge repeated.
  Bitmap Extruded() const;

 private:
  std::size_t Index(int x, int y) const { return (static_cast<std::size_t>(y) * size.x) + x; }

  Vec2i size;
  std::vector<Pixel> pixels;
};

}  // namespace sous
