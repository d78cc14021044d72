#pragma once

#include <cstddef>
#include <optional>

#include "engine/scene/node.h"

namespace sous {

/// An argument that says where a spawned node goes: under a parent, to a world position, or
/// (`nullptr`) nowhere in particular.
class SpawnPlace {
 public:
  SpawnPlace(std::nullptr_t) {}
  SpawnPlace(Node& parent) : parent(parent) {}
  SpawnPlace(const Ref<Node>& parent) : parent(parent) {}
  SpawnPlace(Vec2 position) : position(position) {}

  Node& ParentOr(Node& holder) const { return parent ? *parent : holder; }

  /// Without a position, the node keeps the world position that it has.
  Node& Put(Node& node, Node& holder) const {
    node.SetParent(ParentOr(holder));
    return position ? node.SetPosition(*position).SetRotation(0) : node;
  }

 private:
  Ref<Node> parent;
  std::optional<Vec2> position;
};

}  // namespace sous
