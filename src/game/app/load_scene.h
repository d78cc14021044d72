#pragma once

#include "engine/scene/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sous {

/// Plays the splash and the loading screen, then sends the player on by tutorial progress.
class LoadScene : public Component {
 public:
  Ref<CanvasGroup> SplashScreen;
  Ref<CanvasGroup> LoadingScreen;
  Ref<Text> versionText;
  Ref<Image> progressBar;
  Ref<AudioSource> audioSource;

 private:
  void OnStart() override { Launch(PlayTimeline()); }
  Task<> PlayTimeline();
  Task<> FillProgressBar();
};

void BuildLoadingScreen(Node& scene);

}  // namespace sous
