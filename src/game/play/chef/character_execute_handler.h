#pragma once

#include <vector>

#include "engine/core/find.h"
#include "engine/scene/singleton.h"
#include "game/play/chef/character_skill_executor_base.h"

namespace sous {

/// Finds the executor of a skill and starts its run beside the caller.
class CharacterExecuteHandler : public SceneSingleton<CharacterExecuteHandler> {
 public:
  /// Only on the player's turn.
  static void StartCharacterSkill(CharacterSkillType type, bool isFree);

  /// Empty when there is none of that type, or when it is no `T`.
  template <class T>
  static Ref<T> GetBoosterExecutor(CharacterSkillType type) {
    const auto* found =
        FindFirst(Instance()->lstCharacterSkill, &CharacterSkillExecutorBase::SkillType, type);
    return found ? found->template As<T>() : nullptr;
  }

  std::vector<Ref<CharacterSkillExecutorBase>> lstCharacterSkill;
};

}  // namespace sous
