#pragma once

#include "engine/animation/skeleton_view.h"
#include "game/content/catalogues/character_menu.h"

namespace sous {

/// One chef's page of the carousel.
class CharacterPreview : public Component {
 public:
  /// From one page to the next, in reference pixels.
  static constexpr float kPageWidth = 1080;

  /// Makes this the chef's page, and moves it to its place in the carousel.
  void Initialize(const sous::CharacterDataSO& chef, int index);
  void SetSkeletonGraphic(const SkeletonPose& asset, CharacterSkinType skinType) const;

  const sous::CharacterDataSO& CharacterDataSO() const { return *characterDataSO; }
  float PosScroll() const { return posScroll; }
  int IdScroll() const { return idScroll; }

  Ref<SkeletonView> skeletonGraphic;

 private:
  const sous::CharacterDataSO* characterDataSO = nullptr;
  float posScroll = 0;
  int idScroll = 0;
};

}  // namespace sous
