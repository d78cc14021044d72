#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sous {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;

/// An affine map of the plane.
using Transform = glm::mat3;

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at a fraction of the width and height from `min`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  Rect Intersect(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};

/// Scales, then turns counter-clockwise, then moves.
Transform MakeTransform(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

inline Vec2 Apply(const Transform& transform, Vec2 point) { return transform * Vec3(point, 1); }

/// The upright box around the transformed rectangle.
Rect Apply(const Transform& transform, const Rect& rect);

/// The point that `transform` maps to `point`; the origin when it has flattened the plane.
Vec2 ApplyInverse(const Transform& transform, Vec2 point);

/// How much the transform magnifies along its more stretched axis.
float Magnification(const Transform& transform);

}  // namespace sous
