#pragma once

#include "game/guide/tutorial_sequence_base.h"

namespace sous {

class Ingredient;

/// The guided first play: a row, a dish and a combo on three fixed boards, each of which leaves its
/// target block one possible move. It opens the game scene and ends by starting the first game.
class TutorialSequenceOne : public TutorialSequenceBase {
 public:
  using TutorialSequenceBase::TutorialSequenceBase;

 private:
  /// The move of one layout.
  struct Lesson {
    int layout;
    /// In the board's list of blocks.
    std::size_t targetIndex;
    Vec2i ghostCell;
  };

  static constexpr Lesson kRowLesson{1, 2, {0, 1}};
  static constexpr Lesson kDishLesson{2, 4, {4, 1}};
  static constexpr Lesson kComboLesson{3, 5, {5, 2}};

  Task<> SwitchStep() override;
  Task<> JoinStep1();
  Task<> JoinStep2();
  Task<> JoinStep3();
  Task<> JoinStep4();
  Task<> JoinStep5();
  Task<> JoinStep6() { return JoinStep4(); }
  Task<> JoinStep7();
  Task<> JoinStep8();
  Task<> JoinStep9();
  Task<> JoinStep10();

  Task<> DismissStartPanel();
  Task<> DismissHand();
  Task<Ref<Ingredient>> PickTarget(Lesson lesson);
  void ShowMove(const Ingredient& target, const Lesson& lesson);
  /// The move is over for good once the board has taken it.
  Task<> AwaitDrop();
  Task<> AwaitDropDuringAnOrder(Ref<Ingredient> target);
  Task<> WipeBoard();
  CancellationToken Token() const { return tutorialCTS.value().Token(); }
};

}  // namespace sous
