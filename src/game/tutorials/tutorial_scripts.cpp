/*
 * Maps a tutorial id to a freshly made script, passing on the id and the step limit; a caller must
 * expect null for ids without a case.
 */
#include "game/tutorials/tutorial_scripts.h"

#include "game/guide/tutorial_manager.h"
#include "game/tutorials/tutorial_sequence_one.h"
#include "game/tutorials/tutorial_sequence_three.h"
#include "game/tutorials/tutorial_sequence_two.h"

namespace sous {

std::shared_ptr<TutorialSequenceBase> CreateTutorialSequence(int id, int maxStep) {
  switch (id) {
    case kBoardTutorial: return std::make_shared<TutorialSequenceOne>(id, maxStep);
    case kFirstGameTutorial: return std::make_shared<TutorialSequenceTwo>(id, maxStep);
    case kHomeTourTutorial: return std::make_shared<TutorialSequenceThree>(id, maxStep);
    default: return nullptr;
  }
}

}  // namespace sous
