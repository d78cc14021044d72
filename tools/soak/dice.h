#pragma once

#include <iterator>

#include "engine/core/random.h"

namespace sous {

/// A player's own chance, apart from the game's.
class Dice : public Random {
 public:
  using Random::Random;

  bool OneIn(int count) { return Range(0, count) == 0; }

  /// There must be one.
  template <class Choices>
  auto Pick(const Choices& choices) {
    return *std::next(std::begin(choices), Range(0, static_cast<int>(std::size(choices))));
  }
};

}  // namespace sous
