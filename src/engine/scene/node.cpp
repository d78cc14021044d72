/*
 * Keeps the tree of nodes: who owns whom, moves between parents, and how activity and destruction
 * pass down. A parent owns its children, and a move to another one is a `Detach` followed by an
 * `Adopt`. Changes of activity go through `RefreshActive`, which sets the flags of the whole
 * subtree before it runs a hook. `Destroy` empties the handles at once but leaves the memory to
 * the world. Nodes under construction hold their hooks back until `FinishBuilding`.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace sous {

Node& Node::AddChild(std::string childName) {
  if (destroying) throw std::logic_error("A child was added to the destroyed node " + name);
  Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
  // A child of a node under construction must hold its hooks back too. The parent's activity can
  // be copied as it is, since a new node is itself active.
  child.building = building;
  child.activeInHierarchy = activeInHierarchy;
  return child;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> living;
  living.reserve(children.size());
  for (const auto& child : children) {
    if (child->IsAlive()) living.emplace_back(*child);
  }
  return living;
}

std::vector<Ref<Node>> Node::Subtree() {
  const std::vector<Node*> nodes = LivingSubtree();
  return {nodes.begin(), nodes.end()};
}

// Follows the first living child whose name matches and does not turn back: with two children
// called "Row", the path "Row/Icon" is looked up only in the first.
Ref<Node> Node::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const Ref<Node>& child : Children()) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent) {
  // Hooks of a dying subtree like to hand pooled nodes back; those die where they are.
  if (parent == &newParent || destroying || newParent.destroying) return;
  if (newParent.IsWithin(*this)) throw std::logic_error(name + " was made its own descendant");

  // Has to be read under the old parent. It is set again after the move, when the anchors refer to
  // the new parent's rectangle.
  const Vec2 position = Position();
  newParent.Adopt(Detach());
  SetPosition(position);
  RefreshActive();
}

void Node::MoveToFirstSibling() {
  std::unique_ptr<Node> self = Detach();
  parent->children.insert(parent->children.begin(), std::move(self));
}

void Node::MoveToLastSibling() { parent->Adopt(Detach()); }

void Node::KeepAcrossScenes() { SetParent(World::Current().Persistent()); }

void Node::Destroy() {
  if (destroying) return;
  // Both lists are gathered before anything expires, since `LivingSubtree` skips nodes that are no
  // longer alive. With `destroying` set on all of them, hooks can add nothing more to the subtree.
  const std::vector<Node*> nodes = LivingSubtree();
  const std::vector<Component*> parts = SubtreeComponents();
  for (Node* node : nodes) node->destroying = true;

  // Tasks go first, while all that their scope guards may touch is still there.
  for (Node* node : nodes) node->AbortDependents();
  for (Component* part : parts) part->AbortDependents();
  // The destroyed nodes now count as inactive, so components that are still live get `OnDisable`
  // before the `OnDestroy` below.
  RefreshActive();
  for (Component* part : parts) {
    // Only a component whose creation hook was due gets `OnDestroy`; clearing the flag also keeps
    // it from going live again.
    if (std::exchange(part->created, false)) RunGuarded([part] { part->OnDestroy(); });
  }
  // Handles are emptied only after the last hook, so hooks can still reach the rest of the subtree
  // through them.
  for (Component* part : parts) part->Expire();
  for (Node* node : nodes) node->Expire();
  World::Current().FreeLater(*this);
}

Node& Node::SetActive(bool activate) {
  if (std::exchange(active, activate) != activate) RefreshActive();
  return *this;
}

Node& Node::SetSortOrder(int order) {
  sortOrder = order;
  return *this;
}

std::vector<Ref<Component>> Node::Components() const {
  std::vector<Ref<Component>> snapshot;
  snapshot.reserve(components.size());
  for (const auto& component : components) snapshot.emplace_back(*component);
  return snapshot;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  if (destroying) throw std::logic_error("A component was added to the destroyed node " + name);
  Component& added = *components.emplace_back(std::move(component));
  // Set before `OnAttach`, so that the hook can already use its node.
  added.node = this;
  added.OnAttach();
  if (!building) {
    added.Create();
    added.Refresh();
  }
  return added;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  World::Current().InvalidateLayout();
  return *children.emplace_back(std::move(child));
}

// Needs a parent, and leaves `parent` pointing at it, which both sibling moves rely on. The caller
// must put the result back into a tree, or the node is freed with it.
std::unique_ptr<Node> Node::Detach() {
  const auto entry = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*entry);
  parent->children.erase(entry);
  World::Current().InvalidateLayout();
  return self;
}

std::vector<Node*> Node::LivingSubtree() {
  std::vector<Node*> nodes;
  const auto collect = [&nodes](const auto& self, Node& node) -> void {
    if (!node.IsAlive()) return;
    nodes.push_back(&node);
    for (const auto& child : node.children) self(self, *child);
  };
  collect(collect, *this);
  return nodes;
}

std::vector<Component*> Node::SubtreeComponents() {
  std::vector<Component*> found;
  for (const Node* node : LivingSubtree()) {
    for (const auto& component : node->components) found.push_back(component.get());
  }
  return found;
}

void Node::FinishBuilding() {
  // From here on `Attach` creates at once whatever a hook adds, so the list taken next need not
  // include it.
  for (Node* node : LivingSubtree()) node->building = false;
  const std::vector<Component*> parts = SubtreeComponents();
  for (Component* part : parts) part->Create();
  // A second pass, so that every component in the list has had its `OnCreate` call before the
  // first `OnEnable` here.
  for (Component* part : parts) part->Refresh();
}

void Node::PropagateActive() {
  // Parents come before children, because each node reads the flag of its parent.
  activeInHierarchy = active && !destroying && (!parent || parent->activeInHierarchy);
  for (const auto& child : children) child->PropagateActive();
}

void Node::RefreshActive() {
  const bool wasActive = activeInHierarchy;
  PropagateActive();
  // Switching on a node below an inactive parent ends here: its own flag stays false, and so do
  // those beneath it.
  if (activeInHierarchy == wasActive) return;

  World::Current().InvalidateLayout();
  // Over a snapshot, with all flags already set: the hooks may move nodes or switch them again.
  for (Component* part : SubtreeComponents()) part->Refresh();
}

}  // namespace sous
