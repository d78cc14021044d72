/*
 * Sorts a screen into a class by its aspect ratio, testing lower bounds from the widest class
 * down, so the order of the tests matters.
 */
#include "game/common/screen_type.h"

#include "engine/draw/camera.h"

namespace sous {
namespace {

// Width over height.
constexpr float kSquareFrom = 1.0f;
constexpr float kIpadFrom = 0.66f;
constexpr float kHdFrom = 0.65f;
constexpr float kFullHdFrom = 0.55f;
constexpr float kSuperWideUpTo = 0.4f;

}  // namespace

ScreenType ScreenTypeOf(Vec2 screenSize) {
  const float ratio = screenSize.x / screenSize.y;
  if (ratio >= kSquareFrom) return ScreenType::Square;
  if (ratio >= kIpadFrom) return ScreenType::Ipad;
  if (ratio >= kHdFrom) return ScreenType::HD;
  // 1080 by 1920 gives 0.5625, under 0.65 but not under 0.55: FullHD.
  if (ratio >= kFullHdFrom) return ScreenType::FullHD;
  return ratio > kSuperWideUpTo ? ScreenType::Wide : ScreenType::SuperWide;
}

ScreenType CurrentScreenType() { return ScreenTypeOf(Camera::Main().ScreenSize()); }

}  // namespace sous
