/*
 * Runs the opening timeline and then picks the next scene from stored tutorial progress.
 * PlayTimeline fades the splash in and out, shows the loading page, fills the bar, and calls Route
 * once the record and content singletons exist. The waits add up to about 6.3 seconds before Route
 * can run: 0.1 + 3 + 0.2 + 1 + 2.
 */
#include "game/app/load_scene.h"

#include "engine/core/game_time.h"
#include "engine/device/device.h"
#include "engine/tween/tweens.h"
#include "game/common/game_debug.h"
#include "game/common/game_scenes.h"
#include "game/content/so_container.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr float kSplashDelay = 0.1f;
constexpr float kFadeInTime = 0.75f;
constexpr float kSplashTime = 3;
constexpr float kFadeOutTime = 0.1f;
constexpr float kPauseAfterSplash = 0.2f;
constexpr float kProgressDelay = 1;
constexpr float kProgressTime = 2;

// The text must match the name under which SetUpGame registered the scene, so both take it from
// EnumName.
void Open(GameSceneType scene) { World::Current().RequestScene(EnumName(scene)); }

void Route() {
  UserDB& user = UserRecord();
  if (GameDebug::IsSkipTutorial()) {
    // Skipping marks the tutorials as completed in the user record, so other code that asks the
    // record sees them as done.
    for (const int id : {kBoardTutorial, kFirstGameTutorial, kHomeTourTutorial}) {
      user.SetCompletedTutorial(id);
    }
    Open(GameSceneType::HomeScene);
    return;
  }

  TutorialManager::EnsureStoredEntries();
  const auto [allCompleted, next] = user.CheckAllTutorialCompleted();
  if (next == kBoardTutorial) {
    TutorialManager::Instance()->StartTutorial();  // It opens the game scene itself.
  } else if (next == kFirstGameTutorial && !user.isCompletedFirstGame) {
    Open(GameSceneType::GameScene);
  } else {
    // That game has been played; the home screen starts the tour.
    if (next == kFirstGameTutorial) user.SetCompletedTutorial(kFirstGameTutorial);
    Open(GameSceneType::HomeScene);
  }
}

}  // namespace

Task<> LoadScene::PlayTimeline() {
  SplashScreen->SetAlpha(0);
  co_await Seconds(kSplashDelay);
  // The fade is not awaited: its 0.75 seconds run inside the 3 second wait below, which leaves
  // 2.25 seconds at full alpha.
  tween::Fade(SplashScreen, 1, kFadeInTime);
  audioSource->SetVolume(SettingsRecord().SoundVolume);
  audioSource->Play();
  co_await Seconds(kSplashTime);
  // Takes 0.1 of the 0.2 seconds waited next, so the splash is gone before the loading page starts
  // to appear.
  tween::Fade(SplashScreen, 0, kFadeOutTime);
  co_await Seconds(kPauseAfterSplash);
  tween::Fade(LoadingScreen, 1, kFadeInTime);
  co_await Seconds(kProgressDelay);
  versionText->SetText("v." + CurrentDevice().content.ApplicationVersion());
  co_await FillProgressBar();
  // Waits without a time limit: the loading page stays up, with its bar full, until both exist.
  co_await Until([] { return DBController::HasInstance() && SOContainer::HasInstance(); });
  Route();
}

Task<> LoadScene::FillProgressBar() {
  float elapsed = 0;
  // Ends on the first frame that reaches 2 seconds, so the bar finishes full. At 0.5 seconds the
  // amount is 0.25.
  while (elapsed < kProgressTime) {
    elapsed += Time().delta;
    progressBar->fillAmount = elapsed / kProgressTime;
    co_await EndOfFrame();
  }
}

}  // namespace sous
