/*
 * Shows combo banners from a pool. SpawnComboEffect launches ShowBanner on the scene's handler,
 * which spawns a banner for the record's EffectTime, counts the combo for the quests and then
 * waits the same time, so that IsComboEffectShowing stays true meanwhile. The banner itself opens,
 * swells its praise and shrinks away by tweens.
 */
#include "game/play/effects/combo_effect.h"

#include <fmt/core.h>

#include "engine/core/scope_exit.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/common/pools/pool_manager.h"
#include "game/progress/quest_handler.h"

namespace sous {
namespace {

constexpr float kOpeningScale = 0.5f;
constexpr float kOpenTime = 0.15f;
constexpr float kCloseTime = 0.15f;
constexpr float kPraiseSwell = 1.1f;
constexpr float kPraiseSwellTime = 0.2f;
constexpr float kPraiseSettleTime = 0.15f;

}  // namespace

void ComboEffectItem::Initialized(const ComboEffectSO& record, int value, Vec2 position) {
  comboEffectSO = &record;
  const int count = value > 0 ? value : record.XValue;
  TextXComboTMP->SetText(fmt::format("X{}", count));
  TextComboEffectTMP->SetText(record.GetComboText(count));
  // A pooled banner comes back with the scale of 0 that its closing tween left, so the transform
  // is set anew for each use.
  GetNode().SetLocalScale(kOpeningScale).SetPosition(position).SetRotation(0);
  StartRoutine(PlayBanner());
}

// The closing tween is not awaited: it waits out its own delay beside the opening. With an
// EffectTime of 1 s it starts at 0.85 s. An EffectTime under 0.15 + 0.15 = 0.3 s would make both
// tweens drive the scale at once.
Task<> ComboEffectItem::PlayBanner() {
  // Timed to end just as the pool takes the banner back.
  tween::Scale(*this, 0.0f, kCloseTime)
      .SetEase(Ease::InBack)
      .SetDelay(comboEffectSO->EffectTime - kCloseTime);
  co_await tween::Scale(*this, 1.0f, kOpenTime);
  co_await PlayPraise();
}

Task<> ComboEffectItem::PlayPraise() {
  co_await tween::Scale(TextComboEffectTMP, kPraiseSwell, kPraiseSwellTime);
  co_await tween::Scale(TextComboEffectTMP, 1.0f, kPraiseSettleTime);
}

void ComboEffectHandler::SpawnComboEffect(ComboEffectType kind, int value, Vec2 position) {
  Instance()->Launch(Instance()->ShowBanner(kind, value, position));
}

Task<> ComboEffectHandler::ShowBanner(ComboEffectType kind, int value, Vec2 position) {
  // The cast gives null both for a missing record and for one of another type; then there is no
  // sound, no banner and no quest count.
  const auto* record = dynamic_cast<const ComboEffectSO*>(GetEffectSO(kind));
  if (!record) co_return;

  AudioController::PlaySFX(SFXAudioType::ComboGet);
  ++bannersShowing;
  // Runs however the coroutine ends, even if it is destroyed during the wait, so the count cannot
  // stay up. A counter rather than a flag lets banners overlap.
  const ScopeExit gone([this] { --bannersShowing; });
  PoolManager::SpawnLitePool(PoolType::Effect, record->Prefab, *ComboEffectContainer,
                             record->EffectTime, true)
      .Get<ComboEffectItem>()
      ->Initialized(*record, value, position);
  QuestHandler::AddComboX(value);
  co_await Seconds(record->EffectTime);
}

}  // namespace sous
