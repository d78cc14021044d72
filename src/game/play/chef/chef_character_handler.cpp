/*
 * Joins the chef's poses, the power gauge and the skill button. Points go to the gauge, which
 * calls back once they are added, and a full gauge switches the pose; a press on the button
 * empties the gauge and launches the skill. InitializeNewChef must run first, for it loads the
 * poses and the skill and sets the button's action.
 */
#include "game/play/chef/chef_character_handler.h"

#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/content/so_container.h"
#include "game/play/chef/character_execute_handler.h"
#include "game/play/gameplay_controller.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"
#include "game/ui/load_skele_character_skin.h"

namespace sous {
namespace {

constexpr float kCompleteDishTime = 1.3f;

}  // namespace

Task<> ChefCharacterHandler::InitializeNewChef() {
  cheftPowerHandler->Initialize();
  // The poses must be loaded before the idle one is asked for, or ShowPose would find none.
  InitializeLoadSkin();
  SwitchCharacterState(CharacterPoseType::Idle);
  RegisterEventButton(*btnUsePowerSkill, {this, &ChefCharacterHandler::OnUseChefSkill});
  co_await NextFrame();
}

void ChefCharacterHandler::AddPowerScore(int score) {
  const auto onCharged = [this](bool isFull) {
    if (isFull) SwitchCharacterState(CharacterPoseType::FullPower);
  };
  cheftPowerHandler->AddPower(score, {this, onCharged});
}

void ChefCharacterHandler::SwitchCharacterState(CharacterPoseType state) {
  characterState = state;
  switch (state) {
    case CharacterPoseType::CompleteDish: Launch(ChefCompleteDishState()); break;
    case CharacterPoseType::FullPower: ChefFullPowerState(); break;
    default: ChefIdleState(); break;
  }
}

Task<> ChefCharacterHandler::ChefCompleteDishState() {
  if (!ShowPose(CharacterPoseType::CompleteDish)) co_return;
  co_await Seconds(kCompleteDishTime);
  // The gauge is read after the wait, because points may have come in or the skill been used
  // meanwhile.
  SwitchCharacterState(cheftPowerHandler->EnoughPower() ? CharacterPoseType::FullPower
                                                        : CharacterPoseType::Idle);
}

void ChefCharacterHandler::OnUseChefSkill() {
  // The turn is tested here as well as in StartCharacterSkill: otherwise a press out of turn would
  // empty the gauge for a skill that is then refused.
  if (!charSkillData || !cheftPowerHandler->EnoughPower() || !GameplayController::IsUserTurn()) {
    return;
  }
  const CharacterSkillType skill = charSkillData->skillType;
  cheftPowerHandler->ResetPower();
  SwitchCharacterState(CharacterPoseType::Idle);
  CharacterExecuteHandler::StartCharacterSkill(skill, false);
  QuestHandler::AddTotalUseSkill();
  AnalyticManager::LogEvent(AnalyticEventKey::UseCharacterSkill, EnumName(skill));
  AudioController::PlaySFX(SFXAudioType::ActiveSkill);
}

void ChefCharacterHandler::InitializeLoadSkin() {
  const CharacterDataSO* chef =
      SOContainer::CharacterMenu().GetCharacterData(UserRecord().CharacterMenu().currentCharacter);
  if (!chef) return;
  charSkillData = chef->skill;
  for (const AnimPose& pose : chef->animPoses) dictChefPose[pose.poseType] = pose.poseAsset;
}

bool ChefCharacterHandler::ShowPose(CharacterPoseType type) {
  // A missing pose gets an empty entry here, which tests false, so the skeleton keeps the pose it
  // has.
  const SkeletonPose& pose = dictChefPose[type];
  if (pose) SetSkeletonGraphic(pose);
  return static_cast<bool>(pose);
}

void ChefCharacterHandler::SetSkeletonGraphic(const SkeletonPose& asset) const {
  ShowInCurrentSkin(*skeletonGraphic, asset);
}

void ChefCharacterHandler::RegisterEventButton(Button& button, const Action& action) {
  button.onClick.Set(action);
}

}  // namespace sous
