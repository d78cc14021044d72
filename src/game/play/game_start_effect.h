#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"

namespace sous {

/// The sign that drops in when a game starts.
class GameStartEffect : public VelmDB::Singleton<GameStartEffect> {
 public:
  /// Drops the sign and holds it. It ends as the sign begins to leave.
  Task<> InitializeStartPanel(float durationWait, CancellationToken token);
  Task<> ShowStartPanel(CancellationToken token);
  Task<> HideStartPanel(CancellationToken token);

  /// At rest its local position is zero.
  Ref<Node> StartBoard;

 private:
  Tween MoveIn(const CancellationToken& token) const;
  Tween MoveOut(const CancellationToken& token);
};

}  // namespace sous
