/*
 * Shows a finished dish. The controller waits until no combo banner is showing, spawns the dish
 * from the effect pool and hands it its record and dish type. The item then runs by itself: it
 * pops up, hovers for a random moment, flies to the order and goes back to the pool.
 */
#include "game/play/effects/order_complete_effect.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/common/pools/pool_manager.h"
#include "game/common/utility_manager.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/dish_sprite.h"
#include "game/play/effects/combo_effect.h"

namespace sous {
namespace {

constexpr float kPopTime = 0.1f;
constexpr float kShortestHover = 0.4f;
constexpr float kLongestHover = 0.6f;
constexpr float kFlightTime = 0.2f;

}  // namespace

void OrderCompleteEffectItem::Initialized(const EffectSO& record, DishType dishType) {
  OrderCompleteSO = &record;
  DishImageIcon->sprite = CurrentDishSprite(dishType);
  EffectTime = record.EffectTime;
  GetNode().SetLocalScale(0).SetActive(true);
  // A pooled item can be shown again, so the routine of an earlier showing is cancelled first. The
  // new source is needed because a token of the cancelled one would stop the new routine too.
  completeDishCTS.Cancel();
  completeDishCTS = {};
  StartRoutine(PlayIcon(completeDishCTS.Token()));
}

Task<> OrderCompleteEffectItem::PlayIcon(CancellationToken token) {
  if (const auto tutorial = TutorialManager::CurTutorialSeq()) tutorial->completeDish = true;

  tween = tween::Scale(*this, 1.0f, kPopTime);
  co_await Seconds(Random::Cosmetic().Range(kShortestHover, kLongestHover), token);

  // The dish shrinks late, so that it can be followed all the way.
  tween = Sequence(GetNode())
              .Append(tween::Scale(*this, 0.0f, kFlightTime).SetEase(Ease::InQuad))
              .Join(tween::Move(*this, CustomerController::OrderDishBoardPosition(), kFlightTime));
  AudioController::PlaySFX(SFXAudioType::CollectDish);
  // This wait begins together with the flight: an EffectTime of 0.5 waits 0.3 seconds, which
  // outlasts the flight of 0.2. Below 0.4 the dish goes before it has arrived.
  co_await Seconds(EffectTime - kFlightTime, token);

  // Ends the tween before the node returns to the pool, so that it cannot move a node already in
  // use again.
  tween.Kill();
  PoolManager::DeSpawn(PoolType::Effect, *this);
}

void OrderCompleteEffectController::ShowCompletedOrderEffect(OrderDishEffectType kind,
                                                             DishType dishType) {
  Instance()->Launch(Instance()->ShowDish(kind, dishType));
}

void OrderCompleteEffectController::ShowRandonDishTypeOrderCompleteEffect() {
  ShowCompletedOrderEffect(OrderDishEffectType::OrderCompleteEffect,
                           UtilityManager::GetRandomEnum<DishType>());
}

Task<> OrderCompleteEffectController::ShowDish(OrderDishEffectType kind, DishType dishType) {
  const DishDataSO* dish = SOContainer::LevelSO().GetDish(dishType);
  const EffectSO* record = GetEffectSO(kind);
  if (!dish || !record) co_return;

  while (ComboEffectHandler::IsComboEffectShowing()) co_await EndOfFrame();
  completeEffectSO = record;
  PoolManager::Spawn(PoolType::Effect, record->Prefab, *EffectContainer, false)
      .SetLocalPosition({})
      .SetRotation(0)
      .Get<OrderCompleteEffectItem>()
      ->Initialized(*record, dishType);
}

}  // namespace sous
