#pragma once

#include <cstdint>

#include "engine/core/app_state.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace sous {

/// The design's screen, in the pixels that pictures and UI are measured in.
inline constexpr Vec2 kReferenceSize{1080, 1920};
/// Reference pixels in one world unit.
inline constexpr float kPixelsPerUnit = 81.25f;

/// The orthographic view of the world, centred on its origin, through which everything is drawn.
/// Screen points are in pixels from the top left.
class Camera : public Tracked {
 public:
  static Camera& Main() { return AppState<Camera>(); }

  /// Half the height in view, in world units. The camera draws back further by itself when the
  /// screen is too narrow for the reference width.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size);

  Vec2 ScreenSize() const { return screenSize; }
  /// Screen pixels in one world unit.
  float Zoom() const;
  Transform WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return Apply(WorldToScreen(), world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return ApplyInverse(WorldToScreen(), screen); }

  /// Takes over a new size of the screen; called once a frame.
  void FollowScreen();

  /// One bit for each layer that is shown.
  std::uint32_t visibleLayers = ~0U;

 private:
  static Vec2 DeviceSize();

  float orthographicSize = kReferenceSize.y / 2 / kPixelsPerUnit;
  Vec2 screenSize = DeviceSize();
};

}  // namespace sous
