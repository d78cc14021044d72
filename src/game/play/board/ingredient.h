#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/draw/box_collider.h"
#include "engine/draw/sprite_renderer.h"
#include "game/content/level/ingredient_spawn.h"

namespace sous {

/// A block: one row high and one or more cells wide. Its node sits on the centre of its leftmost
/// cell, the anchor. No animation returns it to its pool; the board does that.
class Ingredient : public Component {
 public:
  static constexpr std::string_view kIdleState = "ingredient_idle";
  static constexpr std::string_view kLandedState = "ingredient_falled";
  static constexpr std::string_view kClearedState = "ingredient_cleared";

  /// Wipes whatever an earlier use has left.
  void InitializeDataIngredient(const IngredientSpawn& spawn, Vec2 cellSize, bool canDrag,
                                bool fadeAppear);
  void InitializeField(int cells, Vec2 cellSize);
  void SetGridData(Vec2i cell);
  void UpdateBoxCollider2D() const;
  void UpdatePositionSriteIngredient() const;
  void SetBurn(bool burn) const;
  void SetFreeze(bool freeze) const;
  void SetPositionIngredient(Vec2 position) const { SetPosition(GetNode(), position); }
  void SetBoosterType(sous::BoosterType type) { boosterType = type; }
  void SetIngredientType(sous::IngredientType type) { ingredientType = type; }
  void PlayAnimation(std::int32_t state) const { animator->Play(state); }

  static void SetPosition(Node& node, Vec2 position) { node.SetPosition(position); }
  static void SetLocalPosition(Node& node, Vec2 position) { node.SetLocalPosition(position); }
  static void SetColorSprite(SpriteRenderer& renderer, Color color) { renderer.color = color; }
  static void SetSprireSprRenderer(SpriteRenderer& renderer, Sprite sprite) {
    renderer.sprite = sprite;
  }

  int Size() const { return size; }
  int Score() const { return score; }
  sous::BlockType BlockType() const { return blockType; }
  bool IsBooster() const { return blockType == BlockType::Booster; }
  /// Only the type of the block's own kind means anything.
  sous::IngredientType IngredientType() const { return ingredientType; }
  sous::BoosterType BoosterType() const { return boosterType; }
  Vec2i GridPos() const { return gridPos; }
  Vec2 Position() const { return GetNode().Position(); }
  Sprite SpriteIngredent() const { return sprIngredient->sprite; }
  /// From the anchor to the block's centre.
  Vec2 GetPositionDeviation() const;
  Vec2 Center() const { return Position() + GetPositionDeviation(); }

  /// Ends at once unless `willFall` is set.
  Task<> Falling(Vec2 destination, float duration);
  Task<> RaiseUp(Vec2 destination, float duration);
  Task<> PlayFadeAppearAnim(float wait, float duration) { return FadeAfter(wait, 1, duration); }
  Task<> PlayFadeDisappearAnim(float wait, float duration) { return FadeAfter(wait, 0, duration); }
  Task<> PlayShakeAndDisappearAnim(float duration);
  Task<> PlaySliceAndDisappearAnim(float duration) { return PlayShakeAndDisappearAnim(duration); }
  /// Always takes a second.
  Task<> PlayBurnAndDisappearAnim(float duration);
  Task<> PlayPunchScaleAndDisappearAnim(float duration);
  Task<> PlayScale0AndDisappearAnim(float duration) { return ScaleTo(0, duration); }
  Task<> PlayScaleAndAppearAnim(float duration) { return ScaleTo(1, duration); }

  Ref<SpriteRenderer> sprIngredient;
  Ref<SpriteRenderer> sprBurn;
  Ref<SpriteRenderer> sprFreeze;
  Ref<Animator> animator;
  /// Holds the pictures at the block's centre, so that they scale around it.
  Ref<Node> holderSprite;
  bool willFall = false;

 private:
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  Task<> FadeAfter(float wait, float alpha, float duration);
  Task<> ScaleTo(float scale, float duration);

  sous::BlockType blockType = BlockType::Ingredient;
  sous::IngredientType ingredientType = IngredientType::None;
  sous::BoosterType boosterType = BoosterType::RandomBooster;
  Vec2i gridPos{};
  Vec2 eachGridSize{};
  int score = 0;
  int size = 0;
  Ref<BoxCollider> boxCollider2D;
  bool canDragBlock = false;
  std::int32_t anim_idle = Animator::StringToHash(kIdleState);
  std::int32_t anim_falled = Animator::StringToHash(kLandedState);
  [[maybe_unused]] std::int32_t anim_cleared = Animator::StringToHash(kClearedState);
};

/// A block of the preview row; it differs only by its pool.
class IngredientPrepare : public Ingredient {};

}  // namespace sous
