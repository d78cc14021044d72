/*
 * Finds nodes by path or partial name, and gives the pointer's place in the world.
 */
#include "game/common/node_extensions.h"

#include <string>

#include "engine/draw/camera.h"
#include "engine/ui/pointer_router.h"

namespace sous {

Ref<Node> ExtensionMethods::FindEx(Node& root, std::string_view name) {
  if (Ref<Node> child = root.Find(name)) return child;
  for (const Ref<Node>& node : root.Subtree()) {
    // Matches any part of the name, so "Cell" also finds "Cell10" if that is visited first.
    if (node->Name().find(name) != std::string::npos) return node;
  }
  return nullptr;
}

Vec2 TransformExtension::GetMousePosition() {
  return Camera::Main().ScreenToWorld(PointerRouter::Current().Primary().position);
}

}  // namespace sous
