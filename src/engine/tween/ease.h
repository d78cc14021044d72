#pragma once

namespace sous {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// Maps progress from 0 to 1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float progress);

}  // namespace sous
