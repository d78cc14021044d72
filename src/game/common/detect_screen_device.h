#pragma once

#include <vector>

#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "game/common/screen_type.h"

namespace sous {

struct RatioDataCam {
  ScreenType screenType = ScreenType::FullHD;
  bool IsChangeCanvas = false;
  float OrthographicSize = 0;
  float MatchWidthOrHeight = 0;
};

/// Fits the camera and canvases to the screen's aspect ratio. It acts when its node changes size,
/// so it belongs on a node that covers the screen.
class DetectScreenDevice : public Component {
 public:
  static ScreenType GetScreenType() { return CurrentScreenType(); }
  /// The first row for the present screen, or none.
  const RatioDataCam* GetRatioDataCam() const;
  void UIHasChange();

  Ref<Camera> cam;
  std::vector<Ref<Canvas>> canvasChanges;
  std::vector<RatioDataCam> lstRatio;

 private:
  void OnRectResized() override { UIHasChange(); }
};

}  // namespace sous
