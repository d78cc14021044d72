#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "game/common/game_scenes.h"

namespace sous {

/// Owns the cover through which scenes change.
class LoadingGlobalHandler : public PersistentSingleton<LoadingGlobalHandler> {
 public:
  /// Fades the cover in, loads the scene and fades the cover out. It outlasts the caller's scene,
  /// so await it only from a task of the app, or hand it to `LaunchInApp`.
  static Task<> ChangeScene(GameSceneType scene);

  Ref<Image> imgFade;

 private:
  void OnInstanceCreated() override { imgFade->GetNode().SetActive(false); }
};

void AddSceneCover(Node& scene);

}  // namespace sous
