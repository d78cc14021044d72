/*
 * Runs one skin card: it shows the stored state, previews the skin, and handles selecting and
 * buying it. `StoredState` derives the state from the player's records, and `UpdateSkinStateUI`
 * turns it into what the card shows. A selection reloads the whole book, since the card used
 * before changes too, while a purchase redraws this card alone.
 */
#include "game/home/recipes/recipe_skin.h"

#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/home/recipes/recipe_menu_handler.h"
#include "game/home/unlocks/unlock_purchase.h"
#include "game/progress/db_mapping_main.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"

namespace sous {

void RecipeSkin::Initialize(const RecipeSkinDataSO& skinSO, RecipeMenuHandler& handler) {
  // Only the address is kept, so the catalogue entry must outlive the card's use of it.
  recipeSkinSO = &skinSO;
  recipeHandler = handler;
  imgMenuIcon->sprite = skinSO.skinSprite;
  ShowCost(skinSO.costType, skinSO.costValue);
  btnPreview->onClick.Set({this, &RecipeSkin::OnClickBtnPreview});
  UpdateSkinStateUI(StoredState());
}

void RecipeSkin::UpdateSkinStateUI(SkinState state) {
  SetSkinState(state);
  const bool toCome = skinState == SkinState::CommingSoon;
  gobjBubbleChat->SetActive(toCome);
  imgMenuIcon->color = toCome ? kBlack : kWhite;
  btnPreview->GetNode().SetActive(!toCome);
  ShowButtonFor(skinState);
}

bool RecipeSkin::IsUnlocked() const {
  return UserRecord().GetRecipeSkin(recipeSkinSO->skinType).unlocked;
}

RecipeSkin::SkinState RecipeSkin::StoredState() const {
  return StateOf<SkinState>(IsUnlocked(),
                            UserRecord().RecipeMenu().currentSkin == recipeSkinSO->skinType);
}

void RecipeSkin::OnClickBtnPreview() const {
  AudioController::PlayClick();
  recipeHandler->LoadDataRecipeMenuPreview(recipeSkinSO->skinType);
}

void RecipeSkin::OnClickBtnSelect() {
  // A refused selection ends here, before it can count for a quest or be logged.
  if (!UserRecord().SetSelectRecipeSkin(recipeSkinSO->skinType)) return;
  AudioController::PlayClick();
  recipeHandler->LoadDataRecipeMenu();
  QuestHandler::SwitchRecipe();
  AnalyticManager::LogEvent(AnalyticEventKey::SelectRecipeSkin, EnumName(recipeSkinSO->skinType));
}

void RecipeSkin::OnClickBtnBuy() {
  AudioController::PlayClick();
  AskToPurchase(recipeSkinSO->costType, recipeSkinSO->costValue,
                {this, &RecipeSkin::OnPurchaseSuccess});
}

void RecipeSkin::OnPurchaseSuccess() {
  // The answer to the purchase question comes after the click, so the skin is checked again. If it
  // is already unlocked, the card is redrawn and nothing is paid.
  if (IsUnlocked()) {
    UpdateSkinStateUI(StoredState());
    return;
  }
  const RecipeSkinDataSO& skin = *recipeSkinSO;
  // Payment comes before the unlock, so a failed one leaves the skin locked.
  if (!PayForUnlock(skin.costType, skin.costValue, PopupType::RecipeMenuPopup)) return;
  DBMappingMain::UnlockRecipeSkin(skin.skinType);
  // Read anew after the unlock, or the card would go on offering the skin for sale.
  UpdateSkinStateUI(StoredState());
  AnalyticManager::LogEvent(AnalyticEventKey::UnlockRecipeSkin, EnumName(skin.skinType));
  AudioController::PlaySFX(SFXAudioType::UnlockItem);
}

}  // namespace sous
