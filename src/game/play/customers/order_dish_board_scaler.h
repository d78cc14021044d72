#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/common/screen_type.h"

namespace sous {

/// Shifts the order board by an offset that depends on the shape of the screen.
class OrderDishBoardScaler : public Component {
 public:
  using ScreenType = sous::ScreenType;

  struct RatioDataCam {
    ScreenType screenType{};
    /// When off, such a screen leaves the board where it is.
    bool IsChangeCanvas = false;
    Vec2 Offset{};
  };

  /// Takes the board's present place, less the offset it has been given, as its base.
  void SetOriginalPosition();

  std::vector<RatioDataCam> lstRatio;

 private:
  void OnRectResized() override { UIHasChange(); }
  void UIHasChange();
  const RatioDataCam* GetRatioDataCam() const;
  static ScreenType GetScreenType() { return CurrentScreenType(); }

  Vec2 OriginalPosition{};
  Vec2 appliedOffset{};
};

}  // namespace sous
