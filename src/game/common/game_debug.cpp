/*
 * Loads a debug status from a JSON asset into a `GameDebug` node of the scene, from which the
 * static queries then read it.
 */
#include "game/common/game_debug.h"

#include <boost/describe/class.hpp>

#include "engine/core/json_asset.h"

namespace sous {
namespace {

struct DebugSettings {
  DebugStatus _debugStatus = DebugStatus::None;
};
BOOST_DESCRIBE_STRUCT(DebugSettings, (), (_debugStatus))

}  // namespace

bool GameDebug::IsSkipTutorial() {
  return Status() == DebugStatus::SkipTutorial || Status() == DebugStatus::All;
}

bool GameDebug::IsDebugMode() { return Status() == DebugStatus::DebugMode; }

DebugStatus GameDebug::Status() {
  // Without an instance the status is `None`, so both queries answer false and callers need no
  // check first.
  return HasInstance() ? Instance()->_debugStatus : DebugStatus::None;
}

GameDebug& BuildGameDebug(Node& scene) {
  auto& debug = scene.AddChild("GameDebug").Add<GameDebug>();
  debug._debugStatus = LoadJsonAsset<DebugSettings>("settings/debug.json")._debugStatus;
  return debug;
}

}  // namespace sous
