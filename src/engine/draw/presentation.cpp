/*
 * Walks the active nodes from the root, hands each one's placement down to its children, and
 * gathers what the components add into one list sorted back to front. `Paint` draws the graphics
 * in that list and then the debug lines. The main camera supplies the first transform, the clip
 * and the layer mask.
 */
#include "engine/draw/presentation.h"

#include <algorithm>
#include <utility>

#include "engine/draw/camera.h"
#include "engine/draw/debug_lines.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"
#include "engine/scene/world.h"

namespace sous {

// The test in the node's own space is what holds for a rotated node, whose area is no upright
// rectangle on the screen.
bool Placement::Covers(const Rect& area, Vec2 screenPoint) const {
  return clip.Contains(screenPoint) && Apply(toScreen, area).Contains(screenPoint) &&
         area.Contains(ApplyInverse(toScreen, screenPoint));
}

std::vector<Presented> Presentation::Collect() {
  Presentation presentation;
  const Camera& camera = Camera::Main();
  presentation.Visit(World::Current().Root(),
                     {.toScreen = camera.WorldToScreen(), .clip = {{}, camera.ScreenSize()}});
  // Has to be stable: items of equal order keep the order of the walk, parents before children and
  // earlier siblings first. Orders 0, 5, 0 come out as 0, 0, 5 with the two zeros unswapped.
  std::ranges::stable_sort(presentation.items, {},
                           [](const Presented& item) { return item.placement.sortOrder; });
  return std::move(presentation.items);
}

void Presentation::Paint(DrawList& list) {
  Painter painter(list);
  for (const auto& [component, placement] : Collect()) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    if (!graphic) continue;
    const Color color = (graphic->color * graphic->tint) * kWhite.WithAlpha(placement.alpha);
    if (color.a <= 0 || placement.clip.IsEmpty()) continue;
    painter.Begin(placement, color, graphic->blend);
    RunGuarded([&] { graphic->Paint(painter); });
  }
  DebugLines::Current().Paint(painter);
}

void Presentation::Visit(Node& node, const Placement& parent) {
  if (!node.IsActiveInHierarchy()) return;
  current = parent;
  current.toScreen = parent.toScreen * node.LocalTransformIn(parent.rect);
  current.rect = node.LocalRectIn(parent.rect);
  current.sortOrder = node.SortOrder().value_or(parent.sortOrder);
  const std::size_t firstOwn = items.size();
  // A hidden layer leaves out only this node's own components; its children are still visited and
  // tested by their own layers.
  if ((Camera::Main().visibleLayers >> static_cast<unsigned>(node.Layer())) & 1U) {
    for (const auto& component : node.components) {
      if (component->IsActiveAndEnabled()) component->Present(*this);
    }
  }
  // `Add` stored the placement as it was at that moment, and a later component of the same node
  // may have changed it since, so the final one is written over all of them. The copy is needed
  // because visiting a child overwrites `current`.
  const Placement own = current;
  for (std::size_t i = firstOwn; i < items.size(); ++i) items[i].placement = own;
  for (const auto& child : node.children) Visit(*child, own);
}

}  // namespace sous
