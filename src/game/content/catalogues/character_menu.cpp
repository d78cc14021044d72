/*
 * Looks up chefs, their skins, poses and icons, and checks the loaded records. A skin is reached
 * through its chef, so a missing chef also yields no skin. The validators demand what other
 * lookups lean on: Skin1 first in each chef, and Celeste in the menu.
 */
#include "game/content/catalogues/character_menu.h"

#include "engine/core/json_reader.h"
#include "game/content/settings_table.h"

namespace sous {

void CharSkinData::Validate(const JsonReader& reader) const {
  reader.Require(costValue >= 0, "costValue", "must not be negative");
}

CharacterDataSO::CharacterDataSO() {
  // The cast relies on pose values that run from 0 without gaps.
  for (int pose = 0; pose < kEnumCount<CharacterPoseType>; ++pose) {
    animPoses.push_back({static_cast<CharacterPoseType>(pose), SkeletonPose()});
  }
}

const CharSkinData* CharacterDataSO::GetSkinData(CharacterSkinType type) const {
  return FindSetting(skins, &CharSkinData::skinType, type);
}

SkeletonPose CharacterDataSO::GetAnimPose(CharacterPoseType poseType) const {
  return FindSettingValue(animPoses, &AnimPose::poseType, poseType, &AnimPose::poseAsset);
}

Sprite CharacterDataSO::GetIcon() const {
  // Without an icon or skins the empty icon is returned, so front() is never called on an empty
  // list.
  return icon || skins.empty() ? icon : skins.front().skinIcon;
}

void CharacterDataSO::Validate(const JsonReader& reader) const {
  // The order of the two tests matters, since front() needs an element.
  reader.Require(!skins.empty() && skins.front().skinType == CharacterSkinType::Skin1, "skins",
                 "must start with Skin1, which unlocks the chef");
}

const CharacterDataSO* CharacterMenuSO::GetCharacterData(CharacterType type) const {
  return FindSetting(characters, &CharacterDataSO::characterType, type);
}

const CharSkinData* CharacterMenuSO::GetCharacterSkinData(CharacterType type,
                                                          CharacterSkinType skinType) const {
  const auto* chef = GetCharacterData(type);
  return chef ? FindFirst(chef->skins, &CharSkinData::skinType, skinType) : nullptr;
}

void CharacterMenuSO::Validate(const JsonReader& reader) const {
  const auto* first =
      FindFirst(characters, &CharacterDataSO::characterType, CharacterType::Celeste);
  reader.Require(first != nullptr, "characters", "lacks Celeste, whom every player starts with");
}

}  // namespace sous
