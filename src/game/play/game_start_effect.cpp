/*
 * Slides the start sign between a place 2000 units up and its rest at local zero, in 0.2 seconds
 * each way. The sign is switched on before it moves in, and off only once it has moved out.
 */
#include "game/play/game_start_effect.h"

#include "engine/tween/tweens.h"

namespace sous {
namespace {

constexpr Vec2 kAway{0, 2000};
constexpr float kMoveTime = 0.2f;

}  // namespace

Task<> GameStartEffect::InitializeStartPanel(float durationWait, CancellationToken token) {
  // This move is not awaited, so it counts towards the wait: 2 seconds leave the sign 1.8 at rest.
  MoveIn(token);
  co_await Seconds(durationWait, token);
  MoveOut(token);
}

Task<> GameStartEffect::ShowStartPanel(CancellationToken token) {
  co_await MoveIn(token);
  co_await NextFrame();
}

Task<> GameStartEffect::HideStartPanel(CancellationToken token) {
  co_await MoveOut(token);
  co_await NextFrame();
}

Tween GameStartEffect::MoveIn(const CancellationToken& token) const {
  StartBoard->SetLocalPosition(kAway).SetActive(true);
  return tween::LocalMove(StartBoard, {}, kMoveTime).SetEase(Ease::Linear).CancelWith(token);
}

Tween GameStartEffect::MoveOut(const CancellationToken& token) {
  return tween::LocalMove(StartBoard, kAway, kMoveTime)
      .SetEase(Ease::Linear)
      .CancelWith(token)
      .OnComplete({this, [this] { StartBoard->SetActive(false); }});
}

}  // namespace sous
