#pragma once

#include <vector>

#include "engine/core/math.h"

namespace sous {

struct InputEvent {
  enum class Kind {
    Down,
    /// Also sent for a mouse that moves with no button held.
    Move,
    Up,
    Wheel,
    /// Any key or further mouse button went down.
    Key,
    /// No release can be expected any more for the fingers that are down.
    FocusLost,
  };

  Kind kind = Kind::Move;
  /// The mouse is finger 0.
  int finger = 0;
  /// In screen pixels from the top left.
  Vec2 position{};
  /// In notches; positive is away from the player.
  float wheel = 0;
};

class Input {
 public:
  virtual ~Input() = default;
  /// What has happened since the last call, oldest first.
  virtual std::vector<InputEvent> TakeEvents() = 0;
};

}  // namespace sous
