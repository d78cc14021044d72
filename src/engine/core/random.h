#pragma once

#include <cstdint>
#include <random>

namespace sous {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine(seed) {}

  /// The generator that the rules draw from.
  static Random& Shared();
  /// A generator for looks alone, so that a new sparkle never changes a seeded game.
  static Random& Cosmetic();
  /// A generator of its own, seeded by the device.
  static Random Fresh();

  /// From `min` up to but without `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  /// The same, but `max` can come out too.
  int RangeInclusive(int min, int max);
  /// Between the two ends, both included.
  float Range(float min, float max);

 private:
  std::mt19937_64 engine;
};

}  // namespace sous
