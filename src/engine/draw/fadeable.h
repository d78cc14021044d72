#pragma once

#include "engine/scene/component.h"

namespace sous {

/// A component with an opacity from 0 to 1.
class Fadeable : public Component {
 public:
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace sous
