#pragma once

#include "engine/draw/presentation.h"
#include "engine/scene/component.h"

namespace sous {

/// Confines the drawing and the input of the node's children to its upright rectangle.
class Mask : public Component {
 public:
  void Present(Presentation& presentation) override {
    Placement& placement = presentation.Current();
    placement.clip = placement.clip.Intersect(Apply(placement.toScreen, placement.rect));
  }
};

}  // namespace sous
