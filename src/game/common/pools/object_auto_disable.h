#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(LifeType, AutoHide, AutoDestroy, Manual)

/// Acts on its node a fixed time after each enabling, even when the node was hidden in between.
class ObjectAutoDisable : public Component {
 public:
  /// Anything but `AutoDestroy` hides the node.
  LifeType lifeType = LifeType::AutoHide;
  float lifeTime = 1;

 private:
  void OnEnable() override;
  void EndLife();
};

}  // namespace sous
