#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace sous {

/// Counts evenly from one whole number to another, ending on exactly the second.
Tween CountUp(Ref<const Tracked> owner, int from, int to, float duration,
              std::function<void(int)> show);

}  // namespace sous
