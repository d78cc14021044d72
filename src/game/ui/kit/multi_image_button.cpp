/*
 * Fades each listed graphic to the tint of the button's state, looking the list up on first need
 * and skipping empty references.
 */
#include "game/ui/kit/multi_image_button.h"

#include "engine/scene/node.h"

namespace sous {

void MultiImageButton::DoStateTransition(State state, bool instant) {
  if (!targets) targets = GetNode().Get<MultiImageTargetGraphics>();
  if (!targets) return;
  for (const Ref<Graphic>& graphic : targets->GetTargetGraphics()) {
    if (graphic) CrossFade(*graphic, TintFor(state), instant);
  }
}

}  // namespace sous
