#pragma once

#include "engine/scene/component.h"

namespace sous {

/// Hears the pointer over the graphics of its node and of that node's descendants, unless a node
/// nearer to the graphic has handlers of its own.
class PointerHandler : public Component {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  /// Follows every down: at the release, when a scroll takes over, or when the focus is lost.
  virtual void OnPointerUp() {}
  /// After the up, when the pointer is still over the node.
  virtual void OnPointerClick() {}
};

/// Takes a press over from the handlers below it once the pointer has travelled. Positions are in
/// the world.
class DragHandler : public Component {
 public:
  virtual void OnGrab() {}
  virtual void OnDragBegin(Vec2 position) = 0;
  virtual void OnDragMove(Vec2 position) = 0;
  virtual void OnDragEnd() = 0;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace sous
