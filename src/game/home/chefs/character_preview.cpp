/*
 * Binds a carousel page to one chef by address, so the chef's data must outlive the page.
 */
#include "game/home/chefs/character_preview.h"

#include "engine/scene/node.h"

namespace sous {

void CharacterPreview::Initialize(const sous::CharacterDataSO& chef, int index) {
  characterDataSO = &chef;
  idScroll = index;
  // Page 2 lies at 2 * 1080 = 2160.
  posScroll = static_cast<float>(index) * kPageWidth;
  GetNode().SetAnchoredPosition({posScroll, 0});
}

void CharacterPreview::SetSkeletonGraphic(const SkeletonPose& asset,
                                          CharacterSkinType skinType) const {
  skeletonGraphic->Show(asset, EnumName(skinType));
}

}  // namespace sous
