/*
 * Picks the row for the present screen type and applies it to the camera and canvases.
 */
#include "game/common/detect_screen_device.h"

#include "engine/core/find.h"

namespace sous {

const RatioDataCam* DetectScreenDevice::GetRatioDataCam() const {
  return FindFirst(lstRatio, &RatioDataCam::screenType, GetScreenType());
}

void DetectScreenDevice::UIHasChange() {
  const RatioDataCam* row = GetRatioDataCam();
  if (!row) return;
  if (cam) cam->SetOrthographicSize(row->OrthographicSize);
  // The camera is already set here, so a row without the flag changes only the camera.
  if (!row->IsChangeCanvas) return;
  for (const Ref<Canvas>& canvas : canvasChanges) {
    if (canvas) canvas->SetMatchWidthOrHeight(row->MatchWidthOrHeight);
  }
}

}  // namespace sous
