/*
 * Walks through the first start of the game, from the splash to the tour of the home screen, and
 * takes a shot at each tutorial step. SnapStep waits for its step before it shoots, while the taps
 * and moves in between carry the tutorial on, so their order follows that of the game. A step that
 * does not come ends the sitting with an exception.
 */
#include <fmt/core.h>

#include "gallery/sitting.h"
#include "game/guide/tutorial_manager.h"
#include "pilot/board_player.h"

namespace sous {
namespace {

constexpr Vec2 kAnywhere{4, 4};

void SnapStep(Sitting& sitting, int id, int step, float delay) {
  const std::string name = fmt::format("tutorial_{}_step_{}", id, step);
  sitting.Await(
      [=] {
        // There may be no sequence at the moment, which counts as not there yet.
        const auto sequence = TutorialManager::CurTutorialSeq();
        return sequence && sequence->TutorialId() == id && sequence->Step() == step;
      },
      name);
  sitting.Snap(name, delay);
}

}  // namespace

void ShowFirstStart(Sitting& sitting) {
  sitting.StartGame();
  sitting.Snap("splash", 2);
  sitting.Snap("loading", 3.5f);

  SnapStep(sitting, kBoardTutorial, 1, 2);
  SnapStep(sitting, kBoardTutorial, 2, 0.4f);
  sitting.TapAt(kAnywhere);
  SnapStep(sitting, kBoardTutorial, 3, 0.5f);
  PlayMove(sitting, {{1, 1}, 0});
  SnapStep(sitting, kBoardTutorial, 4, 0.1f);
  SnapStep(sitting, kBoardTutorial, 5, 2.6f);
  PlayMove(sitting, {{5, 1}, 4});
  SnapStep(sitting, kBoardTutorial, 6, 0.3f);
  SnapStep(sitting, kBoardTutorial, 7, 1.5f);
  PlayMove(sitting, {{4, 2}, 5});
  SnapStep(sitting, kBoardTutorial, 8, 1.5f);
  SnapStep(sitting, kBoardTutorial, 9, 1);
  SnapStep(sitting, kFirstGameTutorial, 1, 1.5f);

  PlayToLose(sitting);
  // The same step as before the game, awaited once more after the loss.
  SnapStep(sitting, kFirstGameTutorial, 1, 1.8f);
  sitting.TapAt(kAnywhere);
  SnapStep(sitting, kHomeTourTutorial, 1, 1);
  for (const int step : {2, 3, 4, 5}) {
    SnapStep(sitting, kHomeTourTutorial, step, 0.4f);
    sitting.TapAt(kAnywhere);
  }
  SnapStep(sitting, kHomeTourTutorial, 6, 0.4f);
}

}  // namespace sous
