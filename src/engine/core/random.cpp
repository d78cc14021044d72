/*
 * Draws numbers from 64-bit Mersenne Twister engines, two of which live in the app's state and are
 * reached through `Shared` and `Cosmetic`.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/app_state.h"
#include "engine/device/device.h"

namespace sous {
namespace {

// Each takes its own seed from the device when this struct is created.
struct Generators {
  Random shared = Random::Fresh();
  Random cosmetic = Random::Fresh();
};

}  // namespace

Random& Random::Shared() { return AppState<Generators>().shared; }

Random& Random::Cosmetic() { return AppState<Generators>().cosmetic; }

Random Random::Fresh() { return Random(CurrentDevice().entropy.NextSeed()); }

// `Range(0, 3)` gives 0, 1 or 2. The check also keeps `max - 1` from overflowing.
int Random::Range(int min, int max) { return max <= min ? min : RangeInclusive(min, max - 1); }

int Random::RangeInclusive(int min, int max) {
  // The distribution requires that `min` is not above `max`.
  return max < min ? min : std::uniform_int_distribution(min, max)(engine);
}

float Random::Range(float min, float max) {
  // Narrowing the double is what lets the upper end come out.
  return std::lerp(min, max, static_cast<float>(std::uniform_real_distribution()(engine)));
}

}  // namespace sous
