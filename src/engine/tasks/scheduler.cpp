/*
 * Holds three queues of tasks: those with a wait to poll, those to resume at the end of the frame,
 * and those whose abort must be finished. Entries own their task state until it is resumed or
 * aborted.
 */
#include "engine/tasks/scheduler.h"

#include <utility>

#include "engine/core/game_time.h"

namespace sous {

void Scheduler::ResumeAfter(std::shared_ptr<TaskState> task, Wait& wait) {
  waiting.push_back({std::move(task), &wait, Time().frame});
}

void Scheduler::ResumeSoon(std::shared_ptr<TaskState> task) {
  waiting.push_back({std::move(task), nullptr, Time().frame});
}

void Scheduler::ResumeAtEndOfFrame(std::shared_ptr<TaskState> task) {
  atEndOfFrame.push_back(std::move(task));
}

void Scheduler::AbortSoon(std::shared_ptr<TaskState> task) { aborted.push_back(std::move(task)); }

void Scheduler::RunWaits() {
  FinishAborts();
  const std::int64_t frame = Time().frame;
  // By index, since a resumed task appends its next wait.
  for (std::size_t i = 0; i < waiting.size() && waiting[i].sinceFrame < frame; ++i) {
    // `IsOver` is asked first because the wait lies in the task's frame and is gone once that is
    // destroyed.
    if (waiting[i].task->IsOver() || !waiting[i].wait || waiting[i].task->Poll(*waiting[i].wait)) {
      TaskState::Resume(std::move(waiting[i].task));
    }
  }
  std::erase_if(waiting, [](const Waiting& entry) { return !entry.task; });
}

void Scheduler::RunEndOfFrame() {
  for (auto& task : std::exchange(atEndOfFrame, {})) TaskState::Resume(std::move(task));
}

void Scheduler::FinishAborts() {
  while (!aborted.empty()) {
    for (const auto& task : std::exchange(aborted, {})) task->Abort();
  }
}

void Scheduler::Shutdown() {
  Expire();
  FinishAborts();
}

}  // namespace sous
