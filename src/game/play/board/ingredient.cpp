/*
 * Readies a block for its next use and passes pointer events on to the drag controller. Setup runs
 * through small setters whose order matters: the size and the cell size go in first, because the
 * node's name, the collider and the offset of the pictures are worked out from them. The pointer
 * handlers ignore a block that may not be dragged, and a press is routed by whose turn it is.
 */
#include "game/play/board/ingredient.h"

#include <fmt/core.h>

#include "game/content/so_container.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/drag_drop_controller.h"
#include "game/play/gameplay_controller.h"
#include "game/ui/popups/notify_popup_handler.h"

namespace sous {

void Ingredient::InitializeDataIngredient(const IngredientSpawn& spawn, Vec2 cellSize, bool canDrag,
                                          bool fadeAppear) {
  PlayAnimation(anim_idle);
  blockType = spawn.BlockType;
  if (IsBooster()) {
    SetBoosterType(spawn.BoosterType);
  } else {
    SetIngredientType(spawn.IngredientType);
  }
  InitializeField(spawn.Size, cellSize);
  SetGridData(spawn.GridSpawn);
  // With `fadeAppear` the block starts invisible and stays so until `PlayFadeAppearAnim` raises
  // its alpha.
  SetColorSprite(*sprIngredient, kWhite.WithAlpha(fadeAppear ? 0 : 1));
  SetSprireSprRenderer(*sprIngredient, spawn.SpriteIngredient);
  SetSprireSprRenderer(*sprBurn, spawn.SpriteIngredient);
  UpdateBoxCollider2D();
  UpdatePositionSriteIngredient();
  // Undoes `PlayScale0AndDisappearAnim`, which leaves the holder at scale 0.
  holderSprite->SetLocalScale(1);
  SetBurn(false);
  SetFreeze(false);
  canDragBlock = canDrag;
  willFall = false;
}

void Ingredient::InitializeField(int cells, Vec2 cellSize) {
  if (!boxCollider2D) boxCollider2D = GetNode().Get<BoxCollider>();
  eachGridSize = cellSize;
  score = size = cells;
}

void Ingredient::SetGridData(Vec2i cell) {
  gridPos = cell;
  GetNode().SetName(fmt::format("{0}_{1}_({2},{3})", EnumName(blockType), size, cell.x, cell.y));
}

void Ingredient::UpdateBoxCollider2D() const {
  boxCollider2D->size = eachGridSize * Vec2(size, 1);
  boxCollider2D->offset = GetPositionDeviation();
}

void Ingredient::UpdatePositionSriteIngredient() const {
  SetLocalPosition(*holderSprite, GetPositionDeviation());
}

// Swaps the two pictures, so that one shows at a time. Both carry the same sprite, so the swap
// itself does not change the block's look.
void Ingredient::SetBurn(bool burn) const {
  sprIngredient->GetNode().SetActive(!burn);
  sprBurn->GetNode().SetActive(burn);
}

void Ingredient::SetFreeze(bool freeze) const {
  if (freeze) sprFreeze->sprite = SOContainer::RecipeMenuSO().GetFreezeSpriteSize(size);
  sprFreeze->GetNode().SetActive(freeze);
}

// With cells 1 wide, a block of 3 gives (2, 0) / 2, one cell to the right of the anchor; a block
// of 1 gives zero.
Vec2 Ingredient::GetPositionDeviation() const { return eachGridSize * Vec2(size - 1, 0) / 2.0f; }

void Ingredient::OnPress() {
  if (!canDragBlock || NotifyPopupHandler::IsShowingAny()) return;
  DragDropController& dragging = *DragDropController::Instance();
  if (GameplayController::IsUserTutorialTurn()) {
    if (TutorialManager::ConditionDrag(*this)) dragging.OnStartDragIngredient(this);
  } else if (GameplayController::IsUserTurn()) {
    dragging.OnStartDragIngredient(this);
  } else if (GameplayController::IsHandlerPickTurn()) {
    DragDropController::OnHandlePickIngredient(*this);
  }
}

void Ingredient::OnDrag() {
  if (canDragBlock) DragDropController::Instance()->OnDragIngredient();
}

void Ingredient::OnRelease() {
  if (canDragBlock) DragDropController::Instance()->OnDropIngredient();
}

}  // namespace sous
