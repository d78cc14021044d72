#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/scene/template.h"

namespace sous {

struct StepData;
struct TutorialData;

struct TutorialSettingSO {
  enum class StepType { None, Story, Interact };
  BOOST_DESCRIBE_NESTED_ENUM(StepType, None, Story, Interact)
  enum class StorySpot { None, Top, Bottom, Center, Popup };
  BOOST_DESCRIBE_NESTED_ENUM(StorySpot, None, Top, Bottom, Center, Popup)

  const TutorialData* GetTutorial(int tutorialId) const;
  const StepData* GetTutorialStep(int tutorialId, int stepId) const;

  /// In the order in which a new player meets them.
  std::vector<TutorialData> Tutorials;
};

struct StepData {
  void Validate(const JsonReader& reader) const;

  int StepID = 0;
  /// Only a Story step shows its text.
  TutorialSettingSO::StepType StepType{};
  TutorialSettingSO::StorySpot StorySpot{};
  std::string Content;
  Template TutorPopupPrefab;
};

struct TutorialData {
  const StepData* GetStepTutorial(int stepId) const;
  int MaxStep() const { return static_cast<int>(Steps.size()); }
  void Validate(const JsonReader& reader) const;

  int TutorialID = 0;
  /// When off, the sequence jumps to its last step.
  bool Enable = true;
  /// A sequence goes by position in this list, not by `StepID`.
  std::vector<StepData> Steps;
};

BOOST_DESCRIBE_STRUCT(StepData, (), (StepID, StepType, StorySpot, Content, TutorPopupPrefab))
BOOST_DESCRIBE_STRUCT(TutorialData, (), (TutorialID, Enable, Steps))
BOOST_DESCRIBE_STRUCT(TutorialSettingSO, (), (Tutorials))

}  // namespace sous
