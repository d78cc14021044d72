#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/catalogues/character_menu.h"

namespace sous {

class CharacterSkinHandler;

/// The tile of one skin of the chef on display.
class CharacterSkinPreview : public Component {
 public:
  void Initialize(const CharacterDataSO& charData, const CharSkinData& skinData,
                  CharacterSkinHandler& handler);
  /// Hides the tile and takes its skin away.
  void Reset();
  void SetSelected(bool status) const { gobjOutline->SetActive(status); }

  const CharacterDataSO* CharSO() const { return charSO; }
  /// Null while the tile shows no skin.
  const CharSkinData* SkinSO() const { return skinSO; }

  Ref<Button> btnSkin;
  Ref<Node> gobjOutline;
  Ref<Text> tmpNameSkin;
  Ref<Image> imgIconSkin;

 private:
  void OnDisable() override { btnSkin->onClick.Clear(); }
  void OnClickBtnSkin();

  Ref<CharacterSkinHandler> characterSkinHandler;
  const CharacterDataSO* charSO = nullptr;
  const CharSkinData* skinSO = nullptr;
};

}  // namespace sous
