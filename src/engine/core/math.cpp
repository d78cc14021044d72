/*
 * Builds and applies affine maps as matrices whose first two columns are the images of the x and y
 * axes and whose third is the translation.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace sous {

Transform MakeTransform(Vec2 position, float degrees, Vec2 scale) {
  Vec2 axis{1, 0};
  if (degrees != 0) axis = {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  // The y axis is the x axis after a quarter turn: 90 degrees gives about (0, 1) and (-1, 0).
  return {Vec3(axis * scale.x, 0), Vec3(Vec2(-axis.y, axis.x) * scale.y, 0), Vec3(position, 1)};
}

Rect Apply(const Transform& transform, const Rect& rect) {
  const Vec2 first = Apply(transform, rect.min);
  Rect box{first, first};
  // A turn can make any corner the outermost, so all four count.
  for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = Apply(transform, rect.At(corner));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

Vec2 ApplyInverse(const Transform& transform, Vec2 point) {
  // Besides 0, this turns away subnormal, infinite and NaN determinants.
  if (!std::isnormal(glm::determinant(transform))) return {};
  return Apply(glm::inverse(transform), point);
}

float Magnification(const Transform& transform) {
  return std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
}

}  // namespace sous
