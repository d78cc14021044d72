#include "game/ui/kit/button_animation.h"

#include "engine/tween/tweens.h"

namespace sous {

void ButtonAnimation::OnCreate() { restScale = GetNode().LocalScale(); }

void ButtonAnimation::OnDisable() {
  // A button hidden under the finger gets no release.
  tween::Kill(GetNode());
  GetNode().SetLocalScale(restScale);
}

void ButtonAnimation::ScaleTo(Vec2 scale) {
  tween::Kill(GetNode());
  tween::Scale(*this, scale, scaleTime).SetEase(Ease::Linear);
}

}  // namespace sous
