#pragma once

#include "engine/core/enums.h"
#include "engine/ui/canvas.h"

namespace sous {

/// Plays a popup's four transitions on its content. The force variants are those of a popup that
/// another one covers and later uncovers.
class PopupAnimationBaseSO {
 public:
  virtual ~PopupAnimationBaseSO() = default;
  virtual void PlayShow(CanvasGroup& content, Action onComplete) const = 0;
  virtual void PlayHide(CanvasGroup& content, Action onComplete) const = 0;
  virtual void PlayForceShow(CanvasGroup& content, Action onComplete) const = 0;
  virtual void PlayForceHide(CanvasGroup& content, Action onComplete) const = 0;
};

BOOST_DEFINE_ENUM_CLASS(AnimationPopupType, Top, Bottom, Left, Right, ZoomIn, ZoomOut, Fade)

/// The force variants mirror the others, so a covered popup leaves on the opposite side.
class NormalPopupAnimationSO : public PopupAnimationBaseSO {
 public:
  void PlayShow(CanvasGroup& content, Action onComplete) const override;
  void PlayHide(CanvasGroup& content, Action onComplete) const override;
  void PlayForceShow(CanvasGroup& content, Action onComplete) const override;
  void PlayForceHide(CanvasGroup& content, Action onComplete) const override;

  AnimationPopupType AnimShow = AnimationPopupType::Fade;
  AnimationPopupType AnimHide = AnimationPopupType::Fade;
  float Duration = 0.15f;
  float OffsetX = 2160;
  float OffsetY = 1080;

 private:
  /// `side` is 1 for the kind as it is named, and -1 for its mirror image.
  void Enter(CanvasGroup& content, float side, Action onComplete) const;
  void Leave(CanvasGroup& content, float side, Action onComplete) const;
  /// Where a moving popup stands while it is away; zero for the other kinds.
  Vec2 AwayOffset(AnimationPopupType kind) const;
};

}  // namespace sous
