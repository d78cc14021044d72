#include "game/ui/hud/count_up.h"

#include <cmath>
#include <utility>

#include "engine/tween/tweens.h"

namespace sous {

Tween CountUp(Ref<const Tracked> owner, int from, int to, float duration,
              std::function<void(int)> show) {
  // In doubles, because a float does not hold every balance.
  const auto step = [from, to, show = std::move(show)](double progress) {
    show(static_cast<int>(std::lerp(static_cast<double>(from), static_cast<double>(to), progress)));
  };
  return tween::Value(std::move(owner), 0, 1, duration, step).SetEase(Ease::Linear);
}

}  // namespace sous
