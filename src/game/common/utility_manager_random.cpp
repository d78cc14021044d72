/*
 * Draws whole numbers of steps and scales them back, in 64 bits where an `int` could overflow.
 */
#include <cstdint>

#include "game/common/saturate.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

// A step of 0 gives 0 instead of a division by zero.
int WholeSteps(std::int64_t length, int step) { return step == 0 ? 0 : Saturate(length / step); }

}  // namespace

int UtilityManager::GetRandomNumberStep(int min, int max, int step) {
  return step * Random::Shared().Range(WholeSteps(min, step), WholeSteps(max, step));
}

float UtilityManager::GetRandomFloatStep(float min, float max, float step) {
  return step == 0 ? 0 : step * Random::Shared().Range(min / step, max / step);
}

int UtilityManager::GetRandomNumber(int min, int max, int step) {
  // From 3 to 20 by 5, the span of 17 holds 3 whole steps; drawing 0 to 2 gives 3, 8 or 13.
  const std::int64_t steps = Random::Fresh().Range(0, WholeSteps(std::int64_t{max} - min, step));
  return Saturate(min + steps * step);
}

}  // namespace sous
