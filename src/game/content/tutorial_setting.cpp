/*
 * Finds tutorials and steps by id and states the rules that the tutorial settings must meet.
 */
#include "game/content/tutorial_setting.h"

#include "engine/core/find.h"
#include "engine/core/json_reader.h"

namespace sous {

const TutorialData* TutorialSettingSO::GetTutorial(int tutorialId) const {
  return FindFirst(Tutorials, &TutorialData::TutorialID, tutorialId);
}

// Null for an unknown tutorial as well as for an unknown step.
const StepData* TutorialSettingSO::GetTutorialStep(int tutorialId, int stepId) const {
  const TutorialData* tutorial = GetTutorial(tutorialId);
  return tutorial ? tutorial->GetStepTutorial(stepId) : nullptr;
}

void StepData::Validate(const JsonReader& reader) const {
  // The story box's place is the spot's number less one, so None would give -1, which is no index.
  reader.Require(StepType != TutorialSettingSO::StepType::Story ||
                     StorySpot != TutorialSettingSO::StorySpot::None,
                 "StorySpot", "a Story step needs a spot");
}

const StepData* TutorialData::GetStepTutorial(int stepId) const {
  return FindFirst(Steps, &StepData::StepID, stepId);
}

void TutorialData::Validate(const JsonReader& reader) const {
  reader.Require(!Steps.empty(), "Steps", "must not be empty");
}

}  // namespace sous
