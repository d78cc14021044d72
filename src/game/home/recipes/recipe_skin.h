/*
 * Declares the card that shows a recipe skin as in use, selectable, for sale or still to come. The
 * form of `Initialize` that takes a skin must run before any button handler or `StoredState`,
 * which all reach the skin through `recipeSkinSO`.
 */
#pragma once

#include "game/content/catalogues/recipe_menu.h"
#include "game/home/unlocks/unlock_controls.h"

namespace sous {

class RecipeMenuHandler;

/// The card of one recipe skin.
class RecipeSkin : public UnlockControls {
 public:
  enum class SkinState { InUsed, CanSelect, Buy, CommingSoon };

  void Initialize(const RecipeSkinDataSO& skinSO, RecipeMenuHandler& handler);
  /// As the card of a skin to come.
  void Initialize() { UpdateSkinStateUI(SkinState::CommingSoon); }
  void UpdateSkinStateUI(SkinState state);
  // Changes the field alone; `UpdateSkinStateUI` also redraws the card.
  void SetSkinState(SkinState state) { skinState = state; }

  Ref<Image> imgMenuIcon;
  Ref<Button> btnPreview;
  Ref<Node> gobjBubbleChat;

 private:
  bool IsUnlocked() const;
  SkinState StoredState() const;
  void OnClickBtnPreview() const;
  void OnClickBtnSelect() override;
  void OnClickBtnBuy() override;
  void OnPurchaseSuccess();

  SkinState skinState = SkinState::CommingSoon;
  Ref<RecipeMenuHandler> recipeHandler;
  // Not owned, and null until a skin is given, as on the card of a skin to come.
  const RecipeSkinDataSO* recipeSkinSO = nullptr;
};

}  // namespace sous
