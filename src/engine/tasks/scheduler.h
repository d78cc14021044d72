#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/tasks/task_state.h"

namespace sous {

/// Resumes waiting tasks from the frame loop, oldest wait first. It owns the app's own tasks.
class Scheduler : public Tracked {
 public:
  static Scheduler& Current() { return AppState<Scheduler>(); }

  /// `wait` lives in the task's frame, so it is valid until the task is over or resumed.
  void ResumeAfter(std::shared_ptr<TaskState> task, Wait& wait);
  void ResumeSoon(std::shared_ptr<TaskState> task);
  void ResumeAtEndOfFrame(std::shared_ptr<TaskState> task);
  void AbortSoon(std::shared_ptr<TaskState> task);

  void RunWaits();
  void RunEndOfFrame();
  /// Destroys the frames that were executing when they were aborted.
  void FinishAborts();
  /// Ends the app's own tasks and refuses new ones.
  void Shutdown();

 private:
  struct Waiting {
    std::shared_ptr<TaskState> task;
    Wait* wait;
    std::int64_t sinceFrame;
  };

  std::vector<Waiting> waiting;
  std::vector<std::shared_ptr<TaskState>> atEndOfFrame;
  std::vector<std::shared_ptr<TaskState>> aborted;
};

}  // namespace sous
