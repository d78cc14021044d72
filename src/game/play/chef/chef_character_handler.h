#pragma once

#include <map>
#include <optional>

#include "engine/animation/skeleton_view.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "game/content/catalogues/character_menu.h"
#include "game/play/chef/cheft_power_handler.h"

namespace sous {

/// The chef behind the counter: the poses, and the button that releases the skill. A pose that the
/// chef lacks is not shown.
class ChefCharacterHandler : public SceneSingleton<ChefCharacterHandler> {
 public:
  Task<> InitializeNewChef();
  void AddPowerScore(int score);
  void SwitchCharacterState(CharacterPoseType state);
  /// Shows off a dish for a moment, then goes back to the pose that suits the gauge.
  Task<> ChefCompleteDishState();
  void OnUseChefSkill();

  /// The pose last asked for.
  CharacterPoseType CharacterState() const { return characterState; }

  Ref<CheftPowerHandler> cheftPowerHandler;
  Ref<Button> btnUsePowerSkill;
  Ref<SkeletonView> skeletonGraphic;

 private:
  void InitializeLoadSkin();
  void ChefIdleState() { ShowPose(CharacterPoseType::Idle); }
  void ChefFullPowerState() { ShowPose(CharacterPoseType::FullPower); }
  /// Whether the chef has that pose.
  bool ShowPose(CharacterPoseType type);
  void SetSkeletonGraphic(const SkeletonPose& asset) const;
  static void RegisterEventButton(Button& button, const Action& action);

  CharacterPoseType characterState = CharacterPoseType::Idle;
  std::optional<CharSkillData> charSkillData;
  std::map<CharacterPoseType, SkeletonPose> dictChefPose;
};

}  // namespace sous
