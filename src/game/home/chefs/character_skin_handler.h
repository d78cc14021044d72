#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "game/home/chefs/character_preview.h"
#include "game/home/chefs/character_skin_preview.h"
#include "game/home/unlocks/unlock_controls.h"

namespace sous {

/// The carousel of chefs and the tiles of their skins. Browsing changes only the display; the
/// select button alone changes the stored choice.
class CharacterSkinHandler : public UnlockControls {
 public:
  enum class SkinState { InUsed, CanSelect, Buy, Disable };

  /// Opens on the player's chef and skin.
  void InitializeLoadDataSkin();
  /// A chef that is moved to shows the first skin, whatever the stored choice.
  void OnMoveDirection(int direction);
  void OnChangeSelectSkin(CharacterSkinPreview& tile);

  TemplateOf<CharacterPreview> prefabSkinPreview;
  Ref<Node> rtfmContentPreview;
  Ref<Text> tmpCharName;
  Ref<Button> btnArrowLeft;
  Ref<Button> btnArrowRight;
  Ref<Image> imgIconSkill;
  Ref<Text> tmpSkillName;
  Ref<Text> tmpSkillInfo;
  /// Stands in for the buy button of a skin whose chef must be bought first.
  Ref<Node> btnDisable;
  float durationScroll = 0.3f;
  float durationFade = 0.15f;

 private:
  void OnDisable() override;

  // Browsing.

  void AddPage(const CharacterDataSO& chef);
  void RecyclePages();
  int LastPageIndex() const { return static_cast<int>(characterPreviews.size()) - 1; }
  void ResetTiles();
  /// Makes the page the current one, and gives its chef's skins to the tiles.
  void TurnTo(CharacterPreview& page);
  void TryOn(CharacterSkinPreview& tile);
  void ShowCurrentPage();
  void CheckBoundsScroll() const;
  void MoveScroll() const;
  Task<> UpdatePreviewCharUI();
  Tween FadeDetails(float alpha);

  // Choosing and buying.

  void LoadButtonsSelectUI();
  void UpdateButtonsStateUI(SkinState state);
  void CheckCharacterSkin() const;
  void OnClickBtnSelect() override;
  void OnClickBtnBuy() override;
  void Purchase(CharacterType chef, const CharSkinData& skin);
  void LogChoice(std::string_view eventPrefix) const;

  std::vector<Ref<CharacterPreview>> characterPreviews;
  std::deque<Ref<CharacterPreview>> queuePoolCharPreview;
  std::vector<Ref<CharacterSkinPreview>> skinPreviews;
  SkinState skinState = SkinState::InUsed;
  CharacterType characterType{};
  CharacterSkinType skinType{};
  Ref<CharacterPreview> curCharPreview;
  Ref<CharacterSkinPreview> curSkinPreview;
  Tween fadeOutSequence;
  Tween fadeInSequence;
};

}  // namespace sous
