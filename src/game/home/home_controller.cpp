/*
 * Starts the menu music, then the tour, but the tour only if tutorials are not skipped, some
 * remain, and the progress names the home tour.
 */
#include "game/home/home_controller.h"

#include "game/audio/audio_controller.h"
#include "game/common/game_debug.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"

namespace sous {

void HomeController::OnStart() {
  AudioController::PlayMenuMusic();
  if (GameDebug::IsSkipTutorial()) return;

  const TutorialProgress progress = UserRecord().CheckAllTutorialCompleted();
  if (!progress.allCompleted && progress.tutorialId == kHomeTourTutorial) {
    TutorialManager::Instance()->StartTutorial();
  }
}

}  // namespace sous
