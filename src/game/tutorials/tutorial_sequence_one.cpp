/*
 * Plays the first tutorial as ten steps, most of which end by calling `NextStep`; `JoinStep2`
 * leaves that to the tap on its hand. The lessons share one path: lay out a fixed board, pick the
 * target block, show the move, wait for the drop and its result, then remove the hand. Between
 * lessons the board is wiped. `ingreTarget` holds the block of the current move and is emptied
 * once the board takes it, so that a pooled block is not mistaken for it.
 */
#include "game/tutorials/tutorial_sequence_one.h"

#include <algorithm>

#include "game/content/so_container.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/drag_drop_controller.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/game_start_effect.h"
#include "game/play/gameplay_controller.h"
#include "game/records/db_controller.h"
#include "game/ui/loading_global_handler.h"

namespace sous {
namespace {

constexpr float kWelcomeTime = 1.5f;
/// Time to take in a new board, or a new text.
constexpr float kGlanceTime = 1;
constexpr float kFarewellTime = 3;
/// An order with less time left could run out between the drop and the serving.
constexpr float kServingTime = 3;
/// The dish lesson's row holds the ingredients up to this one.
constexpr IngredientType kLastLessonIngredient = IngredientType::Ingredient3;

TutorialManager& Manager() { return *TutorialManager::Instance(); }
BoardController& Board() { return *BoardController::Instance(); }
GameplayController& Game() { return *GameplayController::Instance(); }
GameStartEffect& StartPanel() { return *GameStartEffect::Instance(); }

// The state is captured by value, because the condition is polled long after this call has
// returned.
Until BoardIs(BoardState state) {
  return Until([state] { return BoardController::BoardState() == state; });
}

// Blocks are pooled, so a cleared one may merely be inactive; a null reference counts as cleared
// too.
Until Cleared(const Ref<Ingredient>& block) {
  return Until([block] { return !block || !block->IsActiveAndEnabled(); });
}

// Compares the dish's highest ingredient with the limit, which relies on the order of the
// enumerators. `IngredientMixs` must not be empty, since `std::ranges::max` needs at least one
// element. An unknown dish type counts as not makeable.
bool LessonRowMakes(const CustomerController::OrderDishData& ordered) {
  const DishDataSO* dish = SOContainer::LevelSO().GetDish(ordered.dishType);
  return dish && std::ranges::max(dish->IngredientMixs) <= kLastLessonIngredient;
}

// One suitable dish among the current orders is enough. The time limit is strict: with exactly 3
// seconds left the answer is no. The order handler is consulted only in the Ordering state.
bool LessonRowWouldServe() {
  return CustomerController::customerOrderState() == CustomerOrderState::Ordering &&
         CustomerController::Instance()->orderDishHandler->TimeLeft() > kServingTime &&
         std::ranges::any_of(CustomerController::ListCurrentOrderDishData(), LessonRowMakes);
}

}  // namespace

Task<> TutorialSequenceOne::SwitchStep() {
  using Self = TutorialSequenceOne;
  return RunScript<Self>(
      {&Self::JoinStep1, &Self::JoinStep2, &Self::JoinStep3, &Self::JoinStep4, &Self::JoinStep5,
       &Self::JoinStep6, &Self::JoinStep7, &Self::JoinStep8, &Self::JoinStep9, &Self::JoinStep10},
      true);
}

Task<> TutorialSequenceOne::JoinStep1() {
  co_await LoadingGlobalHandler::ChangeScene(GameSceneType::GameScene);
  TutorialManager::SetActiveFading(true, 0);
  SetTutorialStory(true);
  // `HasInstance` comes first because `Game()` dereferences the instance, which need not exist yet
  // when the scene change returns.
  co_await Until([] { return GameplayController::HasInstance() && Game().IsInitialized(); });
  co_await Board().SpawnBoardTutorialOnly(SOContainer::LevelSO());
  co_await Game().InitializeUITutorial(TutorialStage::BoardOnly);
  // The layout and the target index belong to the same `Lesson`: `JoinStep3` takes block 2 of
  // layout 1, so both steps must use `kRowLesson`.
  co_await Board().InitializeBoardTutorial(kRowLesson.layout);
  co_await Seconds(kWelcomeTime);
  co_await StartPanel().ShowStartPanel(Token());
  co_await NextStep();
}

// Returns as soon as the hand is up. The tap runs `DismissStartPanel`, which moves the script on.
Task<> TutorialSequenceOne::JoinStep2() {
  SetTutorialStory(true);
  const Vec2 position = StartPanel().StartBoard->Position();
  co_await NextFrame();
  currentHand = Manager().SpawnTutorHand(true);
  currentHand->InitializedScreenPosition(position, TutorialHand::AnimTap(),
                                         Continuation(&TutorialSequenceOne::DismissStartPanel));
}

Task<> TutorialSequenceOne::JoinStep3() {
  SetTutorialStory(true);
  co_await NextFrame();
  co_await BoardIs(BoardState::UserDrag);
  const Ref<Ingredient> target = co_await PickTarget(kRowLesson);
  ShowMove(*target, kRowLesson);
  co_await AwaitDrop();
  // Holds the step until the block is really gone, so the text and hand do not change while the
  // row is still being handled.
  co_await Cleared(target);
  Manager().DespawnHand();
  co_await NextStep();
}

// Also serves as the sixth step, after the dish lesson.
Task<> TutorialSequenceOne::JoinStep4() {
  co_await WipeBoard();
  co_await NextFrame();
  co_await NextStep();
}

Task<> TutorialSequenceOne::JoinStep5() {
  TutorialManager::SetActiveFading(true, 0);
  co_await Game().InitializeUITutorial(TutorialStage::WithCustomers);
  co_await Board().InitializeBoardTutorial(kDishLesson.layout);
  co_await Seconds(kGlanceTime);
  SetTutorialStory(true);
  co_await Seconds(kGlanceTime);
  co_await BoardIs(BoardState::UserDrag);
  const Ref<Ingredient> target = co_await PickTarget(kDishLesson);
  co_await NextFrame();
  ShowMove(*target, kDishLesson);
  co_await AwaitDropDuringAnOrder(target);
  // The drop alone does not finish this lesson; it stays until the dish is reported complete
  // through this flag.
  co_await Until([this] { return completeDish; });
  Manager().DespawnHand();
  co_await NextStep();
}

Task<> TutorialSequenceOne::JoinStep7() {
  TutorialManager::SetActiveFading(true, 0);
  co_await Board().InitializeBoardTutorial(kComboLesson.layout);
  co_await Seconds(kGlanceTime);
  SetTutorialStory(true);
  co_await NextFrame();
  const Ref<Ingredient> target = co_await PickTarget(kComboLesson);
  co_await NextFrame();
  ShowMove(*target, kComboLesson);
  co_await AwaitDrop();
  co_await Cleared(target);
  Manager().DespawnHand();
  co_await NextStep();
}

Task<> TutorialSequenceOne::JoinStep8() {
  co_await WipeBoard();
  co_await NextStep();
}

// Shows the panel for a fixed 3 seconds; unlike in `JoinStep2`, no tap is awaited.
Task<> TutorialSequenceOne::JoinStep9() {
  co_await StartPanel().ShowStartPanel(Token());
  co_await Seconds(kFarewellTime);
  co_await StartPanel().HideStartPanel(Token());
  co_await NextFrame();
  co_await NextStep();
}

Task<> TutorialSequenceOne::JoinStep10() {
  Manager().DisableStoryContentBox();
  if (!tutorialData.Enable) {
    // The game cannot do without these two of the steps that were skipped.
    co_await StartPanel().HideStartPanel(Token());
    co_await Game().InitializeUITutorial(TutorialStage::WithCustomers);
  }
  // The reset precedes `InitializeNewGame`, so that the real game does not start from what the
  // lessons left in the run record.
  RunRecord().ResetForNewGameplay();
  co_await Game().InitializeUITutorial(TutorialStage::Everything);
  co_await Game().InitializeNewGame(true, false);
  co_await NextFrame();
  SetTutorialStory(false);
  Manager().HideStoryContentBox();
  Manager().DisableStoryContentBox();
  co_await NextStep();
}

Task<> TutorialSequenceOne::DismissStartPanel() {
  co_await StartPanel().HideStartPanel(Token());
  co_await DismissHand();
  co_await NextStep();
}

Task<> TutorialSequenceOne::DismissHand() {
  // The press that brought us here may be the one that starts the drag.
  co_await NextFrame();
  Manager().DespawnHand();
}

// Waits until the index is valid: for `kRowLesson`, index 2, the list needs at least 3 blocks.
// `lesson` is taken by value so that it lives in the coroutine frame, where the polled condition
// can refer to it across suspensions.
Task<Ref<Ingredient>> TutorialSequenceOne::PickTarget(Lesson lesson) {
  co_await Until([&lesson] { return Board().LstIngredients().size() > lesson.targetIndex; });
  const Ref<Ingredient> target = Board().LstIngredients()[lesson.targetIndex];
  co_await EndOfFrame();
  co_return target;
}

// The hand's start depends on the direction. With a ghost cell at x 4 and a block at x 2 the move
// goes right, and the hand starts twice the deviation away from the block's position. With a ghost
// cell at x 0 and a block at x 1 it goes left, and the hand starts at that position itself.
void TutorialSequenceOne::ShowMove(const Ingredient& target, const Lesson& lesson) {
  ingreTarget = target;
  const bool toRight = lesson.ghostCell.x > target.GridPos().x;
  const Vec2 leadingCell = target.Position() + target.GetPositionDeviation() * (toRight ? 2.0f : 0);
  currentHand = Manager().SpawnTutorHand(true);
  currentHand->InitializedScreenPosition(
      leadingCell, toRight ? TutorialHand::AnimDragR() : TutorialHand::AnimDrag(),
      Continuation(&TutorialSequenceOne::DismissHand));
  // Placed first and shown second, so that the marker does not appear at the cell of an earlier
  // lesson.
  DragDropController::SetPositionFadeTutorial(target, lesson.ghostCell);
  DragDropController::SetActiveFadeTutorial(true);
}

Task<> TutorialSequenceOne::AwaitDrop() {
  co_await BoardIs(BoardState::Handling);
  // Its object will come back from the pool as some other block.
  ingreTarget = nullptr;
  DragDropController::SetActiveFadeTutorial(false);
}

// Checks every frame whether a drop now could still serve an order. With 2.5 seconds left it could
// not, so the target is withdrawn and a drag under way is cancelled; a later suitable order gives
// the target back.
Task<> TutorialSequenceOne::AwaitDropDuringAnOrder(Ref<Ingredient> target) {
  while (BoardController::BoardState() != BoardState::Handling) {
    ingreTarget = LessonRowWouldServe() ? target : nullptr;
    if (!ingreTarget) DragDropController::CancelDrag();
    co_await NextFrame();
  }
  // The board is already in Handling here, so this call has only its clean-up left to do.
  co_await AwaitDrop();
}

Task<> TutorialSequenceOne::WipeBoard() {
  SetTutorialStory(true);
  // Waiting for the player's turn lets the previous lesson's handling finish before the blocks are
  // taken away.
  co_await BoardIs(BoardState::UserDrag);
  Board().CancelBoard();
  co_await Board().ClearBoard();
  Manager().DespawnHand();
}

}  // namespace sous
