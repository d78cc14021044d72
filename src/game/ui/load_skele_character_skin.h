#pragma once

#include <any>

#include "engine/animation/skeleton_view.h"
#include "engine/scene/node.h"
#include "game/common/game_enums.h"

namespace sous {

/// Shows the player's chef in the chosen skin, and follows every new choice.
class LoadSkeleCharacterSkin : public Component {
 public:
  void SetPoseType(CharacterPoseType type);
  void SetSkeletonGraphic(const SkeletonPose& asset) const;

  Ref<SkeletonView> skeletonGraphic;
  CharacterPoseType poseType = CharacterPoseType::IdleHome;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateUI(const std::any& data) const;

  Callback<const std::any&> skinListener{this, &LoadSkeleCharacterSkin::OnUpdateUI};
};

/// With its feet at an offset from the parent's centre. At scale 1 a chef is about 720 tall.
LoadSkeleCharacterSkin& AddChefView(Node& parent, CharacterPoseType pose, Vec2 feet, float scale);

/// Plays a pose in the skin that the player has chosen.
void ShowInCurrentSkin(SkeletonView& view, const SkeletonPose& pose);

}  // namespace sous
