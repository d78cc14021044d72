#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"

namespace sous {

class Ingredient;

/// One square of the board.
class Cell : public Component {
 public:
  /// Names the cell and turns its highlight off.
  void Initialize(Vec2i cell, Vec2 size);
  void SetGridData(Vec2i cell, Vec2 size);
  void SetHighlight(bool on) const { SetActiveObject(spritHighlight->GetNode(), on); }
  bool IsHighlighted() const { return spritHighlight->GetNode().IsActive(); }
  static void SetActiveObject(Node& object, bool active) { object.SetActive(active); }

  /// The block that covers this cell, if any.
  const Ref<sous::Ingredient>& Ingredient() const { return ingredient; }
  bool HasIngredient() const { return static_cast<bool>(ingredient); }
  void SetIngredient(Ref<sous::Ingredient> block) { ingredient = std::move(block); }
  Vec2 Position() const { return GetNode().Position(); }

  Ref<SpriteRenderer> spritHighlight;

 private:
  Vec2i gridPos{};
  Vec2 eachGridSize{};
  Ref<sous::Ingredient> ingredient;
};

}  // namespace sous
