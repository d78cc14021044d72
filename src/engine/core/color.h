/*
 * Holds a colour as four floats, with reading from a hex number, tinting and blending, none of
 * which clamp their results.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace sous {

/// Channels run from 0 to 1. Alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 0xff8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored.
  static constexpr Color Hex(std::uint32_t rgb) {
    const auto channel = [rgb](unsigned shift) {
      return static_cast<float>((rgb >> shift) & 0xffU) / 255.0f;
    };
    return {channel(16), channel(8), channel(0), 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White without alpha, so mixing it with `kWhite` changes the alpha alone.
inline constexpr Color kTransparent{1, 1, 1, 0};

// A fraction outside 0 to 1 goes beyond the two colours.
inline Color Mix(Color from, Color to, float fraction) {
  return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction),
          std::lerp(from.b, to.b, fraction), std::lerp(from.a, to.a, fraction)};
}

}  // namespace sous
