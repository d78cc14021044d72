#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/device/screen.h"

namespace sous {

class Component;
class Node;

/// How a node stands on the screen, after all that its ancestors hand down.
struct Placement {
  Transform toScreen{1};
  /// In the node's own space.
  Rect rect;
  /// In screen pixels.
  Rect clip;
  float alpha = 1;
  int sortOrder = 0;
  bool interactable = true;
  bool blocksInput = true;

  /// Whether a screen point lies in `area` of the node's space and is not clipped away.
  bool Covers(const Rect& area, Vec2 screenPoint) const;
};

struct Presented {
  Component* component;
  Placement placement;
};

/// One walk over the active hierarchy, from which a frame is drawn and a pointer finds its target.
class Presentation {
 public:
  /// All that shows or can be hit, back to front. Good for the current frame.
  static std::vector<Presented> Collect();
  static void Paint(DrawList& list);

  /// What a component changes here holds for its whole node and all children.
  Placement& Current() { return current; }
  void Add(Component& component) { items.push_back({&component, current}); }

 private:
  void Visit(Node& node, const Placement& parent);

  Placement current;
  std::vector<Presented> items;
};

}  // namespace sous
