#pragma once

#include "engine/draw/presentation.h"
#include "engine/scene/component.h"

namespace sous {

/// Gives its node's components the press, drag and release hooks, whatever UI lies above it.
class BoxCollider : public Component {
 public:
  void Present(Presentation& presentation) override { presentation.Add(*this); }
  Rect Box() const { return Rect::Around(offset, size); }

  Vec2 size{1};
  Vec2 offset{};
};

}  // namespace sous
