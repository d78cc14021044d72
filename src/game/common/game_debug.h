#pragma once

#include "engine/core/enums.h"
#include "engine/scene/singleton.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(DebugStatus, None, DebugMode, SkipTutorial, All)

/// A developer's switches. A scene without one has them all off.
class GameDebug : public SceneSingleton<GameDebug> {
 public:
  static bool IsSkipTutorial();
  /// For `DebugMode` alone, not for `All`.
  static bool IsDebugMode();

  DebugStatus _debugStatus = DebugStatus::None;

 private:
  static DebugStatus Status();
};

/// For a scene's builder: adds the switches as the settings have them.
GameDebug& BuildGameDebug(Node& scene);

}  // namespace sous
