#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace sous {

class MultiImageTargetGraphics : public Component {
 public:
  const std::vector<Ref<Graphic>>& GetTargetGraphics() const { return targetGraphics; }

  std::vector<Ref<Graphic>> targetGraphics;
};

/// Shows its state on every graphic that its node's `MultiImageTargetGraphics` lists.
class MultiImageButton : public Button {
 private:
  void DoStateTransition(State state, bool instant) override;

  Ref<MultiImageTargetGraphics> targets;
};

}  // namespace sous
