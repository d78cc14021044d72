/*
 * Turns the scene's presented components into lists of the texts and buttons that can be seen.
 * Both public lists start from Presentation::Collect, which pairs each component with its
 * placement, and drop whatever VisiblePart finds to be empty. ShownButtons also gathers the
 * visible labels once and joins those lying under each button. A ShownButton is a snapshot, but
 * CanBePressed asks the pointer router anew at the stored centre.
 */
#include "pilot/shown.h"

#include "engine/scene/node.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace sous {
namespace {

/// In screen pixels; empty when nothing of the node's `area` can be seen.
Rect VisiblePart(const Placement& placement, const Rect& area) {
  if (placement.alpha <= 0) return {};
  return Apply(placement.toScreen, area).Intersect(placement.clip);
}

std::vector<const Text*> LabelsAmong(const std::vector<Presented>& items) {
  std::vector<const Text*> labels;
  for (const auto& [component, placement] : items) {
    auto* text = dynamic_cast<Text*>(component);
    if (!text || text->GetText().empty() || (text->color * text->tint).a <= 0) continue;
    // A text may be larger than its rectangle.
    const Vec2 size = glm::max(placement.rect.Size(), text->GetLayout().extent);
    // The larger size is laid around the same centre, so overflowing text still counts when only
    // its overhang is inside the clip.
    if (!VisiblePart(placement, Rect::Around(placement.rect.Center(), size)).IsEmpty()) {
      labels.push_back(text);
    }
  }
  return labels;
}

std::string TextOn(const Node& node, const std::vector<const Text*>& labels) {
  std::string joined;
  for (const Text* label : labels) {
    if (label->GetNode().IsWithin(node)) joined += (joined.empty() ? "" : " ") + label->GetText();
  }
  return joined;
}

}  // namespace

// Disabled buttons fail before the router is asked. Otherwise the node that would handle a pointer
// at the centre must be the button's own.
bool ShownButton::CanBePressed() const {
  return enabled && PointerRouter::Current().HandlerNodeAt(center) == NodeRef(button);
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const Text* label : LabelsAmong(Presentation::Collect())) texts.push_back(label->GetText());
  return texts;
}

std::vector<ShownButton> ShownButtons() {
  const std::vector<Presented> items = Presentation::Collect();
  const std::vector<const Text*> labels = LabelsAmong(items);
  std::vector<ShownButton> buttons;
  for (const auto& [component, placement] : items) {
    auto* button = dynamic_cast<Button*>(component);
    if (!button) continue;
    const Rect visible = VisiblePart(placement, placement.rect);
    if (visible.IsEmpty()) continue;
    // The centre is that of the clipped part: a button from x 0 to 100, clipped to 60 and beyond,
    // is pressed at 80.
    buttons.push_back(
        {.button = button,
         .name = button->GetNode().Name(),
         .label = TextOn(button->GetNode(), labels),
         .center = visible.Center(),
         .enabled = button->IsInteractable() && placement.interactable && placement.blocksInput});
  }
  return buttons;
}

}  // namespace sous
