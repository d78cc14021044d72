/*
 * Floats a "+N" label up while it fades, then returns it to its pool; a reused label first has its
 * old tween killed and its alpha restored.
 */
#include "game/play/board/score_fly.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "game/common/pools/pool_manager.h"

namespace sous {

Task<> ScoreFly::InitializeFly(Vec2 spawnPosition, int score) {
  tweenFly.Kill();
  tmpScore->SetText(fmt::format("+{0}", score));
  tmpScore->SetAlpha(1);
  tweenFly =
      Sequence(this)
          .Append(tween::MoveY(transScore, spawnPosition.y + yDistanceFly, duration).SetEase(ease))
          .Join(tween::Fade(tmpScore, 0, duration).SetEase(Ease::Linear));
  co_await tweenFly;
  PoolManager::DeSpawn(PoolType::ScoreFly, *this);
}

}  // namespace sous
