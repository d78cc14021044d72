/*
 * Passes the skill's steps to Run, so a second request during a run is dropped, and offers the
 * cut-in that those steps can await.
 */
#include "game/play/chef/character_skill_executor_base.h"

#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/play/boosters/animation_hash.h"

namespace sous {
namespace {

constexpr Vec2 kOffStage{-1500, 0};

}  // namespace

Task<> CharacterSkillExecutorBase::ExecuteCharacterSkill(bool isFree) {
  return Run([this, isFree] { return Executing(isFree); });
}

Task<> CharacterSkillExecutorBase::AnimCutScreen(std::string loopState) {
  AudioController::PlaySFX(SFXAudioType::SkillEffect);
  animatorBgFrame->Rebind();
  // The start values are set before the canvas shows, as the last cut-in left the chef on stage.
  skeletonFrame->SetLocalPosition(kOffStage);
  canvasCutSkill->SetAlpha(0);
  {
    const auto overlay = Show(canvasCutSkill);
    animatorLoopFrame->Play(loopState);
    animatorBgFrame->Play(AnimationHash::Appear());
    co_await tween::Fade(canvasCutSkill, 1, _duration).SetEase(Ease::Linear);
    // Not awaited, so the slide falls within the stay: by default the whole cut-in takes 0.2 + 1.5
    // + 0.2 + 0.2 = 2.1 seconds.
    tween::AnchoredMoveX(skeletonFrame, 0, _duration).SetEase(Ease::Linear);
    co_await Seconds(_durationAnimStay);
    co_await tween::Fade(canvasCutSkill, 0, _duration).SetEase(Ease::Linear);
  }
  co_await Seconds(_duration);
}

}  // namespace sous
