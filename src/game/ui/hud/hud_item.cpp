/*
 * Shows a number beside an icon, either at once or by counting up to it. UpdateValueHUD chooses
 * the way, and both end in ShowValue, which shortens the number and sets the text. One handle
 * holds the running count, so starting another first kills the one before.
 */
#include "game/ui/hud/hud_item.h"

#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "engine/ui/layout_group.h"
#include "game/ui/hud/count_up.h"

namespace sous {
namespace {

constexpr int kShortenedFrom = 100'000;

struct Magnitude {
  int unit;
  char suffix;
};

constexpr std::array<Magnitude, 3> kMagnitudes{
    {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}}};

}  // namespace

std::string HUDItem::FormatCurrency(int value, int minimum) {
  for (const auto& [unit, suffix] : kMagnitudes) {
    if (value < unit || value < minimum) continue;
    // Rounds to whole hundredths in 64 bits, because value * 100 can overflow an int. For 123456
    // this is (12345600 + 500) / 1000 = 12346, shown as 123.46K.
    const std::int64_t hundredths = (std::int64_t{value} * 100 + unit / 2) / unit;
    return fmt::format("{}{}", static_cast<double>(hundredths) / 100, suffix);
  }
  return std::to_string(value);
}

void HUDItem::Initialize() {
  InitializeLayoutElement();
  InitializeUI();
  OnInitialize();
  initialized = true;
}

void HUDItem::UpdateValueHUD(int endValue, bool animate, int startValue) {
  if (animate) {
    PlayAddItemAnimation(startValue != 0 ? startValue : currentValue, endValue, durationAnim);
  } else {
    ShowValue(endValue);
  }
  // Holds the target while the count still runs, so the next count starts from there and not from
  // the number on screen.
  currentValue = endValue;
}

void HUDItem::PlayAddItemAnimation(int start, int end, float duration) {
  KillAnimationHUD();
  countUp = CountUp(this, start, end, duration, [this](int value) { ShowValue(value); });
}

void HUDItem::KillAnimationHUD() { std::exchange(countUp, {}).Kill(); }

void HUDItem::InitializeLayoutElement() {
  GetNode().GetOrAdd<LayoutElement>().minSize = {minWidth, minHeight};
}

void HUDItem::InitializeUI() {
  SetSpiteIcon(spriteICon);
  SetEnablePlusIcon(showPlus);
}

void HUDItem::ShowValue(int value) { SetTextValue(FormatCurrency(value, kShortenedFrom)); }

}  // namespace sous
