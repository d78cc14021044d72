/*
 * Shows a reward that floats up and disappears. Hold has to come before Rise: it records the
 * starting place, returns the moving part to it and shows the node. The same object can then be
 * used again and again, as each Hold undoes the last rise.
 */
#include "game/ui/kit/rising_reward.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace sous {
namespace {

constexpr float kRiseHeight = 50;
constexpr float kShortestRise = 0.8f;
constexpr float kLongestRise = 0.9f;
constexpr float kShownTime = 1;

constexpr float kGlowScale = 2.1f;
constexpr Box kAmount = At(anchor::kBottom, {0, 0}, {180, 48});
constexpr float kAmountSize = 42;

}  // namespace

void RisingReward::Hold(Sprite icon, std::string amount) {
  // Only the first use finds the part where its view put it.
  if (!OriginPosition) OriginPosition = Layout->LocalPosition();
  // A rise that is still running would pull the part away from its start again, so it is stopped
  // before the part is moved.
  tween::Kill(*Layout);
  Layout->SetLocalPosition(*OriginPosition);
  Icon->sprite = icon;
  AmountText->SetText(std::move(amount));
  GetNode().SetActive(true);
  Initialized = true;
}

Task<> RisingReward::Rise() {
  tween::LocalMoveY(Layout, OriginPosition.value_or(Vec2()).y + kRiseHeight,
                    Random::Cosmetic().Range(kShortestRise, kLongestRise));
  // The rise is not awaited. It takes at most 0.9 s, so it is over before the node is hidden after
  // 1 s.
  co_await Seconds(kShownTime);
  GetNode().SetActive(false);
}

void BuildRisingReward(RisingReward& reward, Vec2 size) {
  reward.Layout = AddGroup(reward.GetNode().SetSize(size), "Layout");
  AddSunburst(*reward.Layout, theme::kCheese, Sized(size * kGlowScale));
  reward.Icon = AddImage(*reward.Layout, "", Fill());
  reward.AmountText = AddLabel(*reward.Layout, theme::kDisplay.Sized(kAmountSize), "", kAmount);
}

}  // namespace sous
