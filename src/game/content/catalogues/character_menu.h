#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/animation/skeleton.h"
#include "engine/draw/sprite.h"
#include "game/common/game_enums.h"

namespace sous {

struct CharSkinData {
  void Validate(const JsonReader& reader) const;

  CurrencyType costType{};
  /// The price of Skin1 is the price of the chef.
  int costValue = 0;
  CharacterSkinType skinType{};
  std::string skinName;
  Sprite skinIcon;
};
BOOST_DESCRIBE_STRUCT(CharSkinData, (), (costType, costValue, skinType, skinName, skinIcon))

struct CharSkillData {
  CharacterSkillType skillType{};
  std::string skillName;
  std::string skillInfo;
  Sprite skillIcon;
};
BOOST_DESCRIBE_STRUCT(CharSkillData, (), (skillType, skillName, skillInfo, skillIcon))

struct AnimPose {
  CharacterPoseType poseType{};
  SkeletonPose poseAsset;
};
BOOST_DESCRIBE_STRUCT(AnimPose, (), (poseType, poseAsset))

struct CharacterDataSO {
  /// Starts with an empty entry for every pose.
  CharacterDataSO();

  const CharSkinData* GetSkinData(CharacterSkinType type) const;
  SkeletonPose GetAnimPose(CharacterPoseType poseType) const;
  /// The first skin's icon when the chef has none.
  Sprite GetIcon() const;
  void Validate(const JsonReader& reader) const;

  CharacterType characterType{};
  std::string characterName;
  Sprite icon;
  std::vector<CharSkinData> skins;
  CharSkillData skill;
  std::vector<AnimPose> animPoses;
};
BOOST_DESCRIBE_STRUCT(CharacterDataSO, (),
                      (characterType, characterName, icon, skins, skill, animPoses))

struct CharacterMenuSO {
  const CharacterDataSO* GetCharacterData(CharacterType type) const;
  /// Warns of a missing chef, but not of a missing skin.
  const CharSkinData* GetCharacterSkinData(CharacterType type, CharacterSkinType skinType) const;
  void Validate(const JsonReader& reader) const;

  std::vector<CharacterDataSO> characters;
};
BOOST_DESCRIBE_STRUCT(CharacterMenuSO, (), (characters))

}  // namespace sous
