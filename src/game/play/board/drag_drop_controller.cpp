/*
 * Turns the pointer into two kinds of play: sliding a block along its row, and picking a cell
 * while a booster waits for its target. A slide runs from OnStartDragIngredient through
 * OnDragIngredient to EndDrag, which both a drop and a cancel reach. Picking is handled in
 * OnUpdate alone, from press to release. In both cases this code only works out positions, and the
 * board controller decides what they do to the blocks.
 */
#include "game/play/board/drag_drop_controller.h"

#include <algorithm>
#include <utility>

#include "engine/ui/pointer_router.h"
#include "game/common/node_extensions.h"
#include "game/play/gameplay_controller.h"
#include "game/ui/popups/notify_popup_handler.h"

namespace sous {
namespace {

constexpr float kGhostAlpha = 0.3f;

float Clamp(float value, Span span) { return std::clamp(value, span.min, span.max); }

BoardController& Board() { return *BoardController::Instance(); }

}  // namespace

Task<> DragDropController::Initialize() {
  isSelected = false;
  SetActiveObject(sprIngredientFade->GetNode(), false);
  sprIngredientFade->SetAlpha(kGhostAlpha);
  // Set last, since OnUpdate does nothing until then.
  initialized = true;
  co_await NextFrame();
}

void DragDropController::OnStartDragIngredient(const Ref<Ingredient>& block) {
  // A block that is fading out has left the grid, though the pointer can still hit it.
  if (isDrading || !block || Board().BlockAt(block->GridPos()) != block) return;
  ingredientPick = block;
  isDrading = true;
  mouseStarPos = TransformExtension::GetMousePosition();
  ingredientStarPos = block->Position();
  PlaceGhost(*sprIngredientFade, *block, ingredientStarPos);
  SetActiveObject(sprIngredientFade->GetNode(), true);
  dragRangeX = Board().GetDragRange(*block);
}

void DragDropController::OnDragIngredient() const {
  if (!isDrading) return;
  // Follows the pointer's travel since the press, so the block does not jump to the pointer: a
  // block at 2.0 pressed at 2.3 goes to 3.0 when the pointer is at 3.3, before clamping. The
  // height stays that of the start.
  const float x = ingredientStarPos.x + TransformExtension::GetMousePosition().x - mouseStarPos.x;
  Board().SnapVirtualPosition(*ingredientPick, {Clamp(x, dragRangeX), ingredientStarPos.y});
}

// Without a picked block the zero position is never used, as EndDrag then skips the snap.
void DragDropController::OnDropIngredient() {
  EndDrag(ingredientPick ? ingredientPick->Position() : Vec2());
}

void DragDropController::OnHandlePickIngredient(Ingredient& block) {
  Board().SetIngredientlSelected(block);
}

// SetBoardState calls this on every state but UserDrag, so it must accept having no instance or no
// drag in progress.
void DragDropController::CancelDrag() {
  const Ref<DragDropController> self = Instance();
  if (self && self->isDrading) self->EndDrag(self->ingredientStarPos);
}

void DragDropController::SetPositionFadeTutorial(const Ingredient& block, Vec2i cell) {
  PlaceGhost(*Instance()->sprFadeTutorial, block, Board().CenterOf(cell));
}

void DragDropController::SetActiveFadeTutorial(bool on) {
  SetActiveObject(Instance()->sprFadeTutorial->GetNode(), on);
}

void DragDropController::OnUpdate() {
  if (!initialized) return;
  if (!GameplayController::IsHandlerInteractTurn() || NotifyPopupHandler::IsShowingAny()) {
    // A press that paused the game, or that a notice took, must not become the choice when play
    // goes on.
    if (std::exchange(isSelected, false)) Board().ClearAllVirtualPosition();
    return;
  }

  const PrimaryPointer& pointer = PointerRouter::Current().Primary();
  // A press on a button is that button's, whatever it does while the booster waits.
  isSelected = isSelected || (pointer.wentDown && !pointer.pressedUi);
  if (!isSelected) return;

  const Vec2 position = TransformExtension::GetMousePosition();
  if (pointer.isDown) {
    Board().SnapVirtualHandleInteractPosition(position);
  } else {
    // The choice is made where the pointer is released, not where it was pressed, so the player
    // can still slide to another cell.
    isSelected = false;
    Board().SetCellSelected(position);
    Board().ClearAllVirtualPosition();
  }
}

void DragDropController::PlaceGhost(SpriteRenderer& ghost, const Ingredient& block, Vec2 anchor) {
  SetSprireSprRenderer(ghost, block.SpriteIngredent());
  SetPosition(ghost.GetNode(), anchor + block.GetPositionDeviation());
}

void DragDropController::EndDrag(Vec2 blockPosition) {
  // The drag is marked as over and the pick emptied before the snap, so if the snap leads to a
  // state change, CancelDrag finds no drag to end a second time.
  isDrading = false;
  if (const auto block = std::exchange(ingredientPick, nullptr)) {
    Board().SnapToNewPosition(*block, blockPosition);
  }
  SetActiveObject(sprIngredientFade->GetNode(), false);
  Board().ClearAllVirtualPosition();
}

}  // namespace sous
