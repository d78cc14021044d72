/*
 * Maps linear progress onto an easing curve by choosing the matching GLM function.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace sous {

float Eased(Ease ease, float progress) {
  // Progress outside the range is held at the ends, which also keeps rounding in the formulas away
  // from the exact 0 and 1. In between, the back and elastic curves may leave that range.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return glm::quadraticEaseIn(progress);
    case Ease::OutQuad: return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::InOutBack: return glm::backEaseInOut(progress);
    case Ease::OutElastic: return glm::elasticEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
  }
  // `Linear` breaks out of the switch to here and returns its progress unchanged.
  return progress;
}

}  // namespace sous
