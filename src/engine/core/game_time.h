#pragma once

#include <cstdint>

#include "engine/core/app_state.h"

namespace sous {

/// Frame times do not add up exactly; a span this close to its end counts as over.
inline constexpr float kTimeTolerance = 1e-4f;

/// The frame clock, in seconds. It stands still while the app is suspended.
struct GameTime {
  /// This frame's length times `scale`.
  float delta = 0;
  float unscaledDelta = 0;
  /// The sum of all `delta`s.
  double elapsed = 0;
  std::int64_t frame = 0;
  float scale = 1;
  int targetFrameRate = 60;
};

inline GameTime& Time() { return AppState<GameTime>(); }

}  // namespace sous
