#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/singleton.h"
#include "game/play/board/board_controller.h"

namespace sous {

/// Turns the pointer into moves, and into the choice of a row or column for a booster.
class DragDropController : public VelmDB::Singleton<DragDropController> {
 public:
  /// Needs the board's grid.
  Task<> Initialize();

  void OnStartDragIngredient(const Ref<Ingredient>& block);
  void OnDragIngredient() const;
  void OnDropIngredient();
  static void OnHandlePickIngredient(Ingredient& block);
  /// Ends a drag under way and puts its block back.
  static void CancelDrag();

  /// The tutorial's hint: a faint copy of the block with its anchor on `cell`.
  static void SetPositionFadeTutorial(const Ingredient& block, Vec2i cell);
  static void SetActiveFadeTutorial(bool on);

  static void SetPosition(Node& node, Vec2 position) { node.SetPosition(position); }
  static void SetLocalPosition(Node& node, Vec2 position) { node.SetLocalPosition(position); }
  static void SetSprireSprRenderer(SpriteRenderer& renderer, Sprite sprite) {
    renderer.sprite = sprite;
  }
  static void SetActiveObject(Node& object, bool active) { object.SetActive(active); }

  /// The ghost that stays where the dragged block came from.
  Ref<SpriteRenderer> sprIngredientFade;
  Ref<SpriteRenderer> sprFadeTutorial;

 private:
  void OnUpdate() override;
  static void PlaceGhost(SpriteRenderer& ghost, const Ingredient& block, Vec2 anchor);
  void EndDrag(Vec2 blockPosition);

  bool initialized = false;
  bool isDrading = false;
  Vec2 mouseStarPos{};
  Vec2 ingredientStarPos{};
  Span dragRangeX;
  Ref<Ingredient> ingredientPick;
  /// The pointer, pressed on no button, is held down while a booster waits for its row or column.
  bool isSelected = false;
};

}  // namespace sous
