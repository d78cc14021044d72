/*
 * Maps world units to screen pixels from a chosen view height and the screen's size, and has the
 * world laid out again when either changes.
 */
#include "engine/draw/camera.h"

#include <algorithm>
#include <utility>

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace sous {

void Camera::SetOrthographicSize(float size) {
  if (std::exchange(orthographicSize, size) != size) World::Current().InvalidateLayout();
}

float Camera::Zoom() const {
  // The smaller ratio wins: at the default size, a 1080 by 2400 screen gets 81.25 from its width,
  // not 101.6 from its height.
  return std::min(screenSize.y / (2 * orthographicSize),
                  screenSize.x / kReferenceSize.x * kPixelsPerUnit);
}

Transform Camera::WorldToScreen() const {
  return MakeTransform(screenSize / 2.0f, 0, Vec2(1, -1) * Zoom());
}

void Camera::FollowScreen() {
  if (std::exchange(screenSize, DeviceSize()) == DeviceSize()) return;
  World::Current().InvalidateLayout();
  World::Current().Layout();
}

Vec2 Camera::DeviceSize() { return CurrentDevice().screen.Size(); }

}  // namespace sous
