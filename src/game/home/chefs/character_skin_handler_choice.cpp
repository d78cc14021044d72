/*
 * Decides which button the skin on display gets, and carries out choosing and buying.
 * LoadButtonsSelectUI follows each change of the record and works the state out afresh from it, so
 * the buttons do not rely on an earlier skinState. A purchase runs from OnClickBtnBuy through a
 * question to Purchase, which pays before it unlocks.
 */
#include <fmt/core.h>

#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/common/event_dispatcher.h"
#include "game/content/so_container.h"
#include "game/home/chefs/character_skin_handler.h"
#include "game/home/unlocks/unlock_purchase.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

bool IsUnlocked(CharacterType chef, CharacterSkinType skin) {
  return UserRecord().GetCharacterSkin(chef, skin).skin.unlocked;
}

}  // namespace

void CharacterSkinHandler::LoadButtonsSelectUI() {
  const CharacterMenuDB& choice = UserRecord().CharacterMenu();
  const bool current = choice.currentCharacter == characterType && choice.currentSkin == skinType;
  if (const auto* skin = curCharPreview->CharacterDataSO().GetSkinData(skinType)) {
    ShowCost(skin->costType, skin->costValue);
  }
  UpdateButtonsStateUI(StateOf<SkinState>(IsUnlocked(characterType, skinType), current));
}

void CharacterSkinHandler::UpdateButtonsStateUI(SkinState state) {
  skinState = state;
  ShowButtonFor(skinState);
  btnDisable->SetActive(skinState == SkinState::Disable);
  // Runs last because it overrides the lines above: it can hide the buy button and bring the sign
  // back.
  CheckCharacterSkin();
}

void CharacterSkinHandler::CheckCharacterSkin() const {
  // Only a locked Skin2 of a chef whose default is locked too goes on to the sign.
  if (skinType != CharacterSkinType::Skin2 || IsUnlocked(characterType, skinType) ||
      UserRecord().CheckUnlockDefault(characterType)) {
    return;
  }
  btnBuy->GetNode().SetActive(false);
  btnDisable->GetInSubtree<Text>().at(0)->SetText(
      fmt::format("Require {0}", EnumName(characterType)));
  btnDisable->SetActive(true);
}

void CharacterSkinHandler::OnClickBtnSelect() {
  // A refused choice leaves the buttons, the listeners and the analytics alone.
  if (!UserRecord().SetSelectCharacterSkin(characterType, skinType)) return;
  AudioController::PlayClick();
  LoadButtonsSelectUI();
  EventDispatcher::Push(EventId::ChangeCharacterSkin);
  LogChoice(AnalyticEventKey::SelectCharacter);
}

void CharacterSkinHandler::OnClickBtnBuy() {
  AudioController::PlayClick();
  // While the chef's default is locked, the purchase is for Skin1, whichever tile is selected.
  const CharacterSkinType wanted =
      UserRecord().CheckUnlockDefault(characterType) ? skinType : CharacterSkinType::Skin1;
  const auto* skin = SOContainer::CharacterMenu().GetCharacterSkinData(characterType, wanted);
  if (!skin || IsUnlocked(characterType, wanted)) return;
  // Chef and skin are captured at the click, since characterType and skinType follow the browsing.
  AskToPurchase(skin->costType, skin->costValue,
                {this, [this, chef = characterType, skin] { Purchase(chef, *skin); }});
}

void CharacterSkinHandler::Purchase(CharacterType chef, const CharSkinData& skin) {
  // Checked again, because time passes between question and answer, and a skin must not be paid
  // for twice.
  if (IsUnlocked(chef, skin.skinType)) {
    LoadButtonsSelectUI();
    return;
  }
  if (!PayForUnlock(skin.costType, skin.costValue, PopupType::CharacterSkinPopup)) return;
  // Not through `DBMappingMain`: a chef bought here counts for no quest.
  UserRecord().UnlockCharacterMenu(chef, skin.skinType);
  LoadButtonsSelectUI();
  LogChoice(AnalyticEventKey::UnlockCharacter);
  AudioController::PlaySFX(SFXAudioType::UnlockItem);
}

void CharacterSkinHandler::LogChoice(std::string_view eventPrefix) const {
  AnalyticManager::LogEvent(fmt::format("{}{}", eventPrefix, EnumName(characterType)),
                            EnumName(skinType));
}

}  // namespace sous
