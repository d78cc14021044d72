#pragma once

#include "game/guide/tutorial_sequence_base.h"

namespace sous {

class HomeController;

/// The tour of the home screen. It only points: any press moves it on, and no button acts.
class TutorialSequenceThree : public TutorialSequenceBase {
 public:
  using TutorialSequenceBase::TutorialSequenceBase;

 private:
  Task<> SwitchStep() override;
  Task<> JoinStep1();
  Task<> JoinStep2();
  Task<> JoinStep3();
  Task<> JoinStep4();
  Task<> JoinStep5();
  Task<> JoinStep6();

  Task<> PointAt(Ref<Node> HomeController::* spot, Vec2 offset = {});
  Task<> MoveOn();
};

}  // namespace sous
