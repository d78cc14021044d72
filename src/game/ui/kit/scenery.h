#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "engine/draw/camera.h"
#include "game/ui/kit/widgets.h"

// Backgrounds that fill any window. They are measured as an artist does: in pixels from the top
// left of the centred column, with y down, and may reach beyond it.

namespace sous {

/// For an end of a band: as far as the window goes.
inline constexpr float kWindowEdge = std::numeric_limits<float>::infinity();

/// A picture repeated across the whole window.
struct Band {
  std::string_view picture;
  float top;
  float bottom;
};

struct Prop {
  std::string_view picture;
  Vec2 center;
};

/// The offset from the middle of a canvas, or of its column, to such a point.
constexpr Vec2 FromColumnCorner(Vec2 point) {
  return {point.x - kReferenceSize.x / 2, kReferenceSize.y / 2 - point.y};
}

void AddBands(Node& canvas, std::span<const Band> bands);
void AddProps(Node& canvas, std::span<const Prop> props);

}  // namespace sous
