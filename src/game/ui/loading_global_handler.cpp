/*
 * Hides the loading of a scene behind a cover that fills the window and blocks input while it is
 * active.
 */
#include "game/ui/loading_global_handler.h"

#include "engine/tween/tweens.h"
#include "game/ui/kit/widgets.h"

namespace sous {
namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

Task<> LoadingGlobalHandler::ChangeScene(GameSceneType scene) {
  const Ref<Image> cover = Instance()->imgFade;
  // Makes the cover transparent before it is activated, so that it does not flash up at full
  // strength.
  co_await tween::Fade(cover, 0, 0);
  cover->GetNode().SetActive(true);
  co_await tween::Fade(cover, 1, kFadeTime);
  // Starts only once the cover is opaque, so the swap of scenes is not seen.
  co_await World::Current().LoadScene(EnumName(scene));
  co_await tween::Fade(cover, 0, kFadeTime);
  cover->GetNode().SetActive(false);
}

void AddSceneCover(Node& scene) {
  Node& canvas = AddCanvas(scene, "SceneCover", theme::order::kSceneCover);
  Image& cover = AddTiles(canvas, "brand/pattern");
  cover.blocksInput = true;
  canvas.Add<LoadingGlobalHandler>().imgFade = cover;
}

}  // namespace sous
