/*
 * Launches each listed executor of the asked type without waiting for it, and drops the request
 * outside the player's turn.
 */
#include "game/play/chef/character_execute_handler.h"

#include "game/play/gameplay_controller.h"

namespace sous {

void CharacterExecuteHandler::StartCharacterSkill(CharacterSkillType type, bool isFree) {
  if (!GameplayController::IsUserTurn()) return;
  for (const auto& executor : Instance()->lstCharacterSkill) {
    if (executor->SkillType() == type) executor->Launch(executor->ExecuteCharacterSkill(isFree));
  }
}

}  // namespace sous
