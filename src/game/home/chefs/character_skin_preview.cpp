/*
 * Fills a tile from a chef's skin and hands its clicks to the handler. Only addresses are kept, so
 * the catalogue data must outlive their use here.
 */
#include "game/home/chefs/character_skin_preview.h"

#include "game/home/chefs/character_skin_handler.h"

namespace sous {

void CharacterSkinPreview::Initialize(const CharacterDataSO& charData, const CharSkinData& skinData,
                                      CharacterSkinHandler& handler) {
  charSO = &charData;
  skinSO = &skinData;
  characterSkinHandler = handler;
  tmpNameSkin->SetText(skinData.skinName);
  imgIconSkin->sprite = skinData.skinIcon;
  btnSkin->onClick.Set({this, &CharacterSkinPreview::OnClickBtnSkin});
}

void CharacterSkinPreview::Reset() {
  GetNode().SetActive(false);
  SetSelected(false);
  // A null skin marks the tile as empty when the handler looks for the stored skin.
  skinSO = nullptr;
}

void CharacterSkinPreview::OnClickBtnSkin() { characterSkinHandler->OnChangeSelectSkin(*this); }

}  // namespace sous
