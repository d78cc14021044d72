#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/common/game_enums.h"
#include "game/play/boosters/executor.h"

namespace sous {

/// Plays the chef's cut-in, animates one skill and has the board do its work.
class CharacterSkillExecutorBase : public Executor {
 public:
  CharacterSkillType SkillType() const { return skillType; }

  Task<> ExecuteCharacterSkill(bool isFree);
  /// The cut-in, with that state of `animatorLoopFrame`.
  Task<> AnimCutScreen(std::string loopState);

  Ref<CanvasGroup> canvasCutSkill;
  Ref<Animator> animatorBgFrame;
  Ref<Animator> animatorLoopFrame;
  /// Holds the chef, and rushes in from the left.
  Ref<Node> skeletonFrame;
  /// In seconds: each fade of the cut-in and the pause after it, and how long it stays.
  float _duration = 0.2f;
  float _durationAnimStay = 1.5f;

 protected:
  /// Sets the type, and hides the cut-in and the effects.
  virtual void InitilizeCharacterSkillType() = 0;
  virtual Task<> Executing(bool isFree) = 0;

  CharacterSkillType skillType = CharacterSkillType::MysticSpoon;

 private:
  void OnStart() override { InitilizeCharacterSkillType(); }
};

}  // namespace sous
