#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/content/tutorial_setting.h"

namespace sous {

class TutorialHand;

/// A scripted tutorial. Each step's script ends by awaiting `NextStep`, or hands over to the hand,
/// whose callback does; the first step number without a script completes the tutorial.
class TutorialSequenceBase : public Tracked,
                             public std::enable_shared_from_this<TutorialSequenceBase> {
 public:
  TutorialSequenceBase(int id, int max) : CurrentTutorialId(id), maxStep(max) {}

  virtual Task<> Initialize(TutorialData tutorial);
  /// Shows the current step's text, if it is a Story step.
  virtual void SetTutorialStory(bool isActive);
  virtual void OnCompleted(bool autoNext);

  bool ConditionDrag(const Component& ingredient) const;
  int MaxStep() const { return maxStep; }
  int TutorialId() const { return CurrentTutorialId; }
  int Step() const { return step; }

  /// Set when a finished dish has popped up.
  bool completeDish = false;

 protected:
  virtual Task<> OnStart();
  /// Runs the script of `step`.
  virtual Task<> SwitchStep() = 0;
  Task<> NextStep();

  /// The body of a `SwitchStep`: runs the script of `step`, or completes after the last one.
  template <class Sequence>
  Task<> RunScript(std::vector<Task<> (Sequence::*)()> scripts, bool autoNext) {
    if (step <= std::ssize(scripts)) {
      co_await (static_cast<Sequence*>(this)->*scripts[step - 1])();
    } else {
      OnCompleted(autoNext);
    }
  }

  /// A callback for the hand that runs `script`, keeping the sequence alive until it has ended.
  template <class Sequence>
  Action Continuation(Task<> (Sequence::*script)()) {
    return {this, [this, script] {
              LaunchInApp(Run(std::static_pointer_cast<Sequence>(shared_from_this()), script));
            }};
  }

  TutorialData tutorialData;
  const StepData* currentStepData = nullptr;
  int CurrentTutorialId;
  int maxStep;
  bool isStarted = false;
  bool isFinished = false;
  /// Counts from 1.
  int step = 0;
  Ref<TutorialHand> currentHand;
  /// The one block that may be dragged.
  Ref<const Component> ingreTarget;
  std::optional<CancellationSource> tutorialCTS;

 private:
  template <class Sequence>
  static Task<> Run(std::shared_ptr<Sequence> sequence, Task<> (Sequence::*script)()) {
    co_await (*sequence.*script)();
  }

  void GoToStep(int number);
};

}  // namespace sous
