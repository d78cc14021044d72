/*
 * Waits for the player to pick a block, shrinks it away through a portal, moves it to a free place
 * and lets it grow back through a second portal. The pick reaches the run through the board's
 * shared selection, which is cleared before the wait and again once the block is taken.
 */
#include "game/play/chef/mystic_spoon_skill_executor.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/play/board/board_controller.h"
#include "game/ui/theme.h"

namespace sous {
namespace {

constexpr float kPortalStartScale = 0.4f;
constexpr float kPassageTime = 0.2f;

}  // namespace

void MysticSpoonSkillExecutor::InitilizeCharacterSkillType() {
  skillType = CharacterSkillType::MysticSpoon;
  Hide(canvasCutSkill);
  Hide(animSpinPort);
}

Task<> MysticSpoonSkillExecutor::Executing(bool /*isFree*/) {
  BoardController::SetBoardState(BoardState::Handling);
  co_await AnimCutScreen(kLoopState);
  BoardController::SetBoardState(BoardState::HandlePickIngedient);
  co_await MysticSpoon();
  BoardController::SetBoardState(BoardState::UserDrag);
}

Task<> MysticSpoonSkillExecutor::MysticSpoon() {
  const Ref<BoardController> board = BoardController::Instance();
  // Drops an older selection, or the wait below would end at once with it. A pick made during the
  // lead-in still counts.
  board->ResetIngredientSelected();
  co_await Seconds(kLeadInTime);
  co_await Until([] { return static_cast<bool>(BoardController::IngredientSelected()); });
  AudioController::PlaySFX(SFXAudioType::Celest_Skill_Pick_1);
  const Ref<Ingredient> block = BoardController::IngredientSelected();
  board->ResetIngredientSelected();

  co_await PassPortal(*block, &Ingredient::PlayScale0AndDisappearAnim);
  if (const std::optional<Vec2> gap = board->GetEmptyPosition(*block)) {
    co_await board->TeleNewPosition(*block, *gap);
  } else {
    // The block then reappears where it was, and the board is still told that the teleport is
    // done.
    LogInfo("no position");
  }
  co_await PassPortal(*block, &Ingredient::PlayScaleAndAppearAnim);
  co_await board->CharacterSkillTeleportDone(block);
  co_await NextFrame();
}

Task<> MysticSpoonSkillExecutor::PassPortal(Ingredient& block, Passage passage) {
  // The portal covers the neighbours, but not the block that goes through it.
  Node& lifted = block.GetNode().SetSortOrder(theme::order::kEffects + 1);
  // Runs also when the skill is cancelled, so the block does not stay above the effects.
  const ScopeExit putBack([&lifted] { lifted.SetSortOrder(theme::order::kBoard); });

  const auto portal =
      Show(animSpinPort->GetNode().SetPosition(block.Center()).SetLocalScale(kPortalStartScale));
  co_await tween::Scale(animSpinPort, 1, _durationPortal).SetEase(Ease::Linear);
  co_await (block.*passage)(kPassageTime);
}

}  // namespace sous
