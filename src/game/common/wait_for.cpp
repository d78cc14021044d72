/*
 * Hands out shared wait objects, one for each duration, kept in the application state.
 */
#include "game/common/wait_for.h"

#include <unordered_map>

#include "engine/core/app_state.h"
#include "engine/core/game_time.h"

namespace sous {
namespace {

constexpr SharedWait kNoWait;

struct SharedWaits {
  std::unordered_map<float, SharedWait> WaitForSecondsDict;
};

}  // namespace

const SharedWait& WaitFor::Seconds(float seconds) {
  if (1 / static_cast<float>(Time().targetFrameRate) > seconds) return kNoWait;
  // An existing entry is reused, and rehashing the map leaves earlier references valid.
  return AppState<SharedWaits>().WaitForSecondsDict.try_emplace(seconds, seconds).first->second;
}

}  // namespace sous
