/*
 * Writes the score as plain digits, either at once or through a count-up that sets the text step
 * by step.
 */
#include "game/play/score_handler.h"

#include "game/ui/hud/count_up.h"

namespace sous {

std::string ScoreHandler::FormatCurrency(int value, int /*minValue*/) {
  return std::to_string(value);
}

void ScoreHandler::PlayAddItemAnimation(int startValue, int endValue, float duration) {
  // An older count-up still running would write its own values between the new ones.
  KillAnimationHUD();
  animHUD = CountUp(this, startValue, endValue, duration,
                    [this](int value) { SetTextValue(FormatCurrency(value)); });
}

void ScoreHandler::UpdateValueScore(int endValue, bool hasAnim, int startValue) {
  if (hasAnim) {
    PlayAddItemAnimation(startValue != 0 ? startValue : currentValue, endValue, durationAnim);
  } else {
    SetTextValue(FormatCurrency(endValue));
  }
  // Set at once, not when the count-up ends, so a call made in the middle of one starts from its
  // target.
  currentValue = endValue;
}

}  // namespace sous
