#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace sous {

struct ExtensionMethods {
  /// The child at that path, or else the first node of the subtree whose name contains `name`.
  static Ref<Node> FindEx(Node& root, std::string_view name);
};

struct TransformExtension {
  static void SetActiveObject(Node& node, bool active) { node.SetActive(active); }
  /// The primary pointer, in world units.
  static Vec2 GetMousePosition();
};

}  // namespace sous
