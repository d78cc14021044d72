/*
 * Plays the cut-in, asks the board for blocks, shows a slash over each and then has the board
 * clear them. The Handling state holds until all of it has ended, and the board goes back to the
 * player even when there was nothing to hit.
 */
#include "game/play/chef/lightning_knife_skill_executor.h"

#include <algorithm>

#include "game/audio/audio_controller.h"
#include "game/play/board/board_controller.h"

namespace sous {

void LightningKnifeSkillExecutor::InitilizeCharacterSkillType() {
  skillType = CharacterSkillType::LightningKnife;
  Hide(canvasCutSkill);
  HideSlashes();
}

Task<> LightningKnifeSkillExecutor::Executing(bool /*isFree*/) {
  BoardController::SetBoardState(BoardState::Handling);
  co_await AnimCutScreen(kLoopState);
  BoardController::SetBoardState(BoardState::Handling);
  co_await LightningKnife();
  BoardController::SetBoardState(BoardState::UserDrag);
}

Task<> LightningKnifeSkillExecutor::LightningKnife() {
  const Ref<BoardController> board = BoardController::Instance();
  co_await Seconds(kLeadInTime);
  AudioController::PlaySFX(SFXAudioType::Leon_Skil_Lighting_1);
  const std::vector<Ref<Ingredient>> blocks = co_await board->GetInredientToSlash(kTargets);
  if (blocks.empty()) co_return;

  // The board may find fewer blocks than targets: with 2, two slashes show and the third stays
  // hidden. `animSlashs` needs at least this many entries.
  const int count = std::min(kTargets, static_cast<int>(blocks.size()));
  {
    // Set up before the first slash shows, so that a cancelled run hides them too.
    const ScopeExit hideSlashes([this] { HideSlashes(); });
    for (int i = 0; i < count; ++i) {
      animSlashs.at(i)->GetNode().SetPosition(blocks[i]->Center()).SetActive(true);
    }
    co_await Seconds(kSlashTime);
    co_await board->CharacterSkillClearRandomIngredient(blocks, count);
  }
  co_await NextFrame();
}

void LightningKnifeSkillExecutor::HideSlashes() const {
  for (const auto& slash : animSlashs) Hide(slash);
}

}  // namespace sous
