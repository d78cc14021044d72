#pragma once

#include <vector>

#include "engine/draw/particle_system.h"
#include "game/play/chef/character_skill_executor_base.h"

namespace sous {

/// Slashes a few random blocks off the board.
class LightningKnifeSkillExecutor : public CharacterSkillExecutorBase {
 public:
  static constexpr const char* kLoopState = "anim_bg_2_idle";
  static constexpr int kTargets = 3;
  /// In seconds, from the slashes' showing to the blow.
  static constexpr float kSlashTime = 0.25f;

  /// One for each target.
  std::vector<Ref<ParticleSystem>> animSlashs;

 private:
  void InitilizeCharacterSkillType() override;
  Task<> Executing(bool isFree) override;
  Task<> LightningKnife();
  void HideSlashes() const;
};

}  // namespace sous
