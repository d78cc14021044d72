/*
 * Looks up an effect's record by its type and spawns the record's prefab from the lite pool for a
 * given time, upright and at full size.
 */
#include "game/play/effects/gameplay_effect.h"

#include "game/common/pools/pool_manager.h"

namespace sous {
namespace {

constexpr float kTestDuration = 0.5f;

}  // namespace

void GameplayEffectHandler::SpawnGameplayEffect(GameplayEffectType kind, Vec2 position,
                                                float duration) {
  const EffectSO* record = GetEffectSO(kind);
  // A type without a record shows nothing.
  if (!record) return;
  PoolManager::SpawnLitePool(PoolType::Effect, record->Prefab, *Instance()->GameplayEffectContainer,
                             duration, true)
      .SetPosition(position)
      .SetRotation(0)
      .SetLocalScale(1);
}

void GameplayEffectHandler::ShowTest() {
  SpawnGameplayEffect(GameplayEffectType::ClearFullRowEffect, {}, kTestDuration);
}

}  // namespace sous
