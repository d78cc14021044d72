#pragma once

#include "engine/draw/particle_system.h"
#include "game/play/chef/character_skill_executor_base.h"

namespace sous {

class Ingredient;

/// Sends a block of the player's choice through a portal into the lowest gap that it fits.
class MysticSpoonSkillExecutor : public CharacterSkillExecutorBase {
 public:
  static constexpr const char* kLoopState = "anim_bg_1_idle";

  /// The portal.
  Ref<ParticleSystem> animSpinPort;
  /// In seconds: how long it takes to open.
  float _durationPortal = 0.35f;

 private:
  using Passage = Task<> (Ingredient::*)(float);

  void InitilizeCharacterSkillType() override;
  Task<> Executing(bool isFree) override;
  Task<> MysticSpoon();
  /// Opens the portal behind the block, and lets the block go in or come out.
  Task<> PassPortal(Ingredient& block, Passage passage);
};

}  // namespace sous
