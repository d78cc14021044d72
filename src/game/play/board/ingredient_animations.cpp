/*
 * Plays a block's moves and its ways of appearing and vanishing, each as a task that ends with its
 * animation. Moves and shakes act on the block's node while scaling acts on `holderSprite`, so
 * killing the tweens of one leaves those of the other running.
 */
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/play/board/ingredient.h"

namespace sous {
namespace {

constexpr float kShakeStrength = 0.12f;
constexpr float kShakeRandomness = 5;
constexpr int kShakeLoops = 5;
constexpr float kBurnTime = 1;
constexpr Vec2 kPunch{0.12f};

}  // namespace

Task<> Ingredient::Falling(Vec2 destination, float duration) {
  // Reads and clears the flag in one step, so a second call without a new `willFall` does nothing.
  if (!std::exchange(willFall, false)) co_return;
  co_await RaiseUp(destination, duration);
  PlayAnimation(anim_falled);
}

Task<> Ingredient::RaiseUp(Vec2 destination, float duration) {
  tween::Kill(GetNode());
  co_await tween::LocalMove(*this, destination, duration).SetEase(Ease::Linear);
}

// The shake and the fade run one after the other, so the whole lasts longer than `duration`.
Task<> Ingredient::PlayShakeAndDisappearAnim(float duration) {
  tween::Kill(GetNode());
  const float strength = Random::Cosmetic().Range(0, 2) == 0 ? -kShakeStrength : kShakeStrength;
  co_await tween::ShakePosition(*this, {strength, 0}, duration, 1, kShakeRandomness)
      .SetEase(Ease::Linear)
      .SetLoops(kShakeLoops, Tween::Loop::Yoyo);
  co_await tween::Fade(sprIngredient, 0, duration).SetEase(Ease::Linear);
  co_await NextFrame();
}

Task<> Ingredient::PlayBurnAndDisappearAnim(float /*duration*/) {
  // Must come before the picture is shown, or a reused block would flash up already burnt.
  sprBurn->burn = 0;
  SetBurn(true);
  co_await tween::Value(this, 0, 1, kBurnTime, [this](float burnt) {
    sprBurn->burn = burnt;
  }).SetEase(Ease::Linear);
  sprBurn->GetNode().SetActive(false);
  co_await NextFrame();
}

Task<> Ingredient::PlayPunchScaleAndDisappearAnim(float duration) {
  tween::Kill(*holderSprite);
  co_await tween::PunchScale(holderSprite, kPunch, duration, 1, 1).SetEase(Ease::Linear);
  co_await NextFrame();
}

Task<> Ingredient::FadeAfter(float wait, float alpha, float duration) {
  co_await Seconds(wait);
  // Killed only after the wait, so a tween under way runs on until the fade is due.
  tween::Kill(GetNode());
  co_await tween::Fade(sprIngredient, alpha, duration).SetEase(Ease::Linear);
  co_await NextFrame();
}

Task<> Ingredient::ScaleTo(float scale, float duration) {
  tween::Kill(*holderSprite);
  co_await tween::Scale(holderSprite, scale, duration).SetEase(Ease::Linear);
  co_await NextFrame();
}

}  // namespace sous
