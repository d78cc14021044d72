/*
 * Scales UI nodes to the screen or the world, and passes a group's opacity and input flags down to
 * what it contains.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/draw/presentation.h"
#include "engine/scene/node.h"

namespace sous {

void Canvas::SetMatchWidthOrHeight(float newMatch) {
  match = newMatch;
  OnLayout();
}

void Canvas::OnLayout() {
  const Camera& camera = Camera::Main();
  const Vec2 fit = camera.ScreenSize() / kReferenceSize;
  // On a screen of twice the reference width and equal height, match 0 gives 2, which the minimum
  // below cuts to 1.
  const float matched = std::pow(fit.x, 1 - match) * std::pow(fit.y, match);
  const float scale = std::min({matched, fit.x, fit.y});
  GetNode().SetSize(camera.ScreenSize() / scale).SetLocalScale(scale / camera.Zoom());
}

void WorldCanvas::OnAttach() { GetNode().SetLocalScale(1 / kPixelsPerUnit); }

void CanvasGroup::Present(Presentation& presentation) {
  Placement& placement = presentation.Current();
  placement.alpha *= opacity;
  // The group's own flag can switch input off even when it overrides its parents.
  placement.interactable = interactable && (placement.interactable || overridesParentInput);
  placement.blocksInput = blocksInput && (placement.blocksInput || overridesParentInput);
}

}  // namespace sous
