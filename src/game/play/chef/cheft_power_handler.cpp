/*
 * Keeps the raw score and redraws the bar, text, aura and hint after every change. AddPower
 * redraws before it calls back, so a listener finds the gauge up to date.
 */
#include "game/play/chef/cheft_power_handler.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "engine/device/device.h"
#include "game/common/saturate.h"

namespace sous {
namespace {

constexpr std::string_view kHintSeenKey = "CharacterPowerTutorial";
constexpr int kPercent = 100;

}  // namespace

void CheftPowerHandler::ResetPower() {
  score = 0;
  UpdatePowerBar();
}

void CheftPowerHandler::AddPower(int points, const Callback<bool>& onCharged) {
  AddSaturating(score, points);
  UpdatePowerBar();
  onCharged(EnoughPower());
}

void CheftPowerHandler::UpdatePowerBar() const {
  // The score may pass the full mark, but the bar stops at it: 130 of 100 shows as 100%.
  const int charge = std::clamp(score, 0, PowerScore);
  const float fill = static_cast<float>(charge) / static_cast<float>(PowerScore);
  PowerFillBar->fillAmount = fill;
  // In whole numbers: as a float, 53 of 100 would be cut down to 52%.
  PowerText->SetText(fmt::format("{0}%", charge * kPercent / PowerScore));
  gobjFullPowerEfx->SetActive(EnoughPower());
  CheckTutorial(fill);
}

void CheftPowerHandler::CheckTutorial(float fill) const {
  Store& store = CurrentDevice().store;
  const bool isFull = fill >= 1;
  // The key is read before it is written below, or the hint would never show. The next update
  // finds the key and hides the hint.
  TutorialPanel->SetActive(isFull && !store.HasKey(kHintSeenKey));
  if (isFull) store.SetInt(kHintSeenKey, 1);
}

}  // namespace sous
