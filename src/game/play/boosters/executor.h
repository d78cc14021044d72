#pragma once

#include <functional>

#include "engine/core/scope_exit.h"
#include "engine/scene/node.h"

namespace sous {

/// What boosters and skills share: one run at a time, which leaves nothing behind however it ends.
///
/// A pass that loses the game or gives way to another cancels the run that awaits it, so a run may
/// hand the board back on the line after.
class Executor : public Component {
 public:
  bool IsExecuting() const { return isExecuting; }

 protected:
  /// Does nothing during another run.
  Task<> Run(std::function<Task<>()> steps);

  /// Shows an effect for as long as the result lives.
  static auto Show(const NodeRef& effect) {
    effect->SetActive(true);
    return ScopeExit([effect] { Hide(effect); });
  }
  static void Hide(const NodeRef& effect) { effect->SetActive(false); }

  /// In seconds: the breath before an effect or a pick.
  static constexpr float kLeadInTime = 0.1f;

 private:
  bool isExecuting = false;
};

}  // namespace sous
