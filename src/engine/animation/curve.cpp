/*
 * Samples keyframe curves and turns playing time into a clip's time.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace sous {

float Sample(const Curve& curve, float time, float fallback) {
  if (curve.empty()) return fallback;
  const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe<float>::time);
  if (next == curve.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == curve.end()) return last->value;
  // Keys of 0 at time 0 and 10 at time 2 give 1.5625 at time 0.5.
  return std::lerp(last->value, next->value, glm::smoothstep(last->time, next->time, time));
}

float ClipTime(float elapsed, float length, bool loop) {
  // `fmod` by a length of 0 would give NaN.
  return loop && length > 0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

}  // namespace sous
