/*
 * Moves, scales or fades a popup's content in and out with a linear tween. The four public
 * transitions differ only in the `side` they pass on: 1 for the normal ones, -1 for the mirrored
 * force variants. `Enter` places the content at its starting point and tweens it to rest, while
 * `Leave` tweens it from where it stands to the far point.
 */
#include "game/ui/popups/popup_animation.h"

#include <utility>

#include "engine/tween/tweens.h"

namespace sous {
namespace {

using enum AnimationPopupType;

constexpr float kZoom = 0.2f;

/// How much larger than at rest a zooming popup starts; it ends that much smaller.
float ZoomOf(AnimationPopupType kind) { return kind == ZoomIn ? kZoom : -kZoom; }

/// One tween of the kind's family: to a position, to a scale or to an alpha.
Tween Animate(AnimationPopupType kind, CanvasGroup& content, Vec2 position, float scale,
              float alpha, float duration) {
  switch (kind) {
    case Top:
    case Bottom: return tween::LocalMoveY(content, position.y, duration);
    case Left:
    case Right: return tween::LocalMoveX(content, position.x, duration);
    case ZoomIn:
    case ZoomOut: return tween::Scale(content, scale, duration);
    case Fade: break;
  }
  return tween::Fade(content, alpha, duration);
}

}  // namespace

void NormalPopupAnimationSO::PlayShow(CanvasGroup& content, Action onComplete) const {
  Enter(content, 1, std::move(onComplete));
}

void NormalPopupAnimationSO::PlayHide(CanvasGroup& content, Action onComplete) const {
  Leave(content, 1, std::move(onComplete));
}

void NormalPopupAnimationSO::PlayForceShow(CanvasGroup& content, Action onComplete) const {
  Enter(content, -1, std::move(onComplete));
}

void NormalPopupAnimationSO::PlayForceHide(CanvasGroup& content, Action onComplete) const {
  Leave(content, -1, std::move(onComplete));
}

void NormalPopupAnimationSO::Enter(CanvasGroup& content, float side, Action onComplete) const {
  // A popup ends its hiding with alpha 0, so without this a moving or zooming one would come back
  // unseen.
  content.SetAlpha(1);
  switch (AnimShow) {
    case Top:
    case Bottom:
    case Left:
    // With the default offsets `Left` starts at x = -2160, and its force variant at x = 2160.
    case Right: content.GetNode().SetLocalPosition(AwayOffset(AnimShow) * side); break;
    case ZoomIn:
    // `ZoomIn` starts at 1 + 0.2 = 1.2, and at 0.8 when forced. `ZoomOut` has these two swapped.
    case ZoomOut: content.GetNode().SetLocalScale(1 + ZoomOf(AnimShow) * side); break;
    default: content.SetAlpha(0);
  }
  Animate(AnimShow, content, {}, 1, 1, Duration)
      .SetEase(Ease::Linear)
      .OnComplete(std::move(onComplete));
}

void NormalPopupAnimationSO::Leave(CanvasGroup& content, float side, Action onComplete) const {
  // No start value is set, so a popup closed halfway through its show leaves from where it is.
  // `ZoomIn` ends at 1 - 0.2 = 0.8, and at 1.2 when forced.
  Animate(AnimHide, content, AwayOffset(AnimHide) * side, 1 - ZoomOf(AnimHide) * side, 0, Duration)
      .SetEase(Ease::Linear)
      .OnComplete(std::move(onComplete));
}

Vec2 NormalPopupAnimationSO::AwayOffset(AnimationPopupType kind) const {
  switch (kind) {
    case Top: return {0, OffsetY};
    case Bottom: return {0, -OffsetY};
    case Left: return {-OffsetX, 0};
    case Right: return {OffsetX, 0};
    default: return {};
  }
}

}  // namespace sous
