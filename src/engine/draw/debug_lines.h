#pragma once

#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace sous {

class Painter;

/// Lines in the world for a developer's eyes. They are dropped unless `enabled` is set.
class DebugLines {
 public:
  struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
    double until;
  };

  static DebugLines& Current() { return AppState<DebugLines>(); }

  /// A line of no duration shows in this frame only.
  void Add(Vec2 from, Vec2 to, Color color, float seconds = 0);
  const std::vector<Line>& Lines() const { return lines; }
  void Paint(Painter& painter);

  bool enabled = false;

 private:
  std::vector<Line> lines;
};

}  // namespace sous
