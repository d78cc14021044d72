#pragma once

#include "game/guide/tutorial_sequence_base.h"

namespace sous {

class LosePopup;

/// Stands by during the first real game, which its running makes gentler, and points the way home
/// from the lose popup. It ends at the first turn of the next game.
class TutorialSequenceTwo : public TutorialSequenceBase {
 public:
  using TutorialSequenceBase::TutorialSequenceBase;

 private:
  Task<> SwitchStep() override;
  Task<> JoinStepOne();
  Task<> PointHome();
  Task<> PressHome();
  bool HasLeftTheGame() const;

  Ref<LosePopup> losePopup;
};

}  // namespace sous
