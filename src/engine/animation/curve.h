#pragma once

#include <vector>

namespace sous {

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
};

/// Keys in the order of their times.
using Curve = std::vector<Keyframe<float>>;

/// Eases in and out between keys, and holds the outer ones; `fallback` for a curve without any.
float Sample(const Curve& curve, float time, float fallback);

/// The value of the last key that has been reached, or none.
template <class T>
const T* Held(const std::vector<Keyframe<T>>& keys, float time) {
  const T* value = nullptr;
  for (const Keyframe<T>& key : keys) {
    if (key.time <= time) value = &key.value;
  }
  return value;
}

/// Where in a clip its clock stands after playing for `elapsed` seconds.
float ClipTime(float elapsed, float length, bool loop);

}  // namespace sous
