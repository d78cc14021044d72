#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace sous {

/// Places in a rectangle, as fractions from its bottom left.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

/// An object of a scene: a named place in the hierarchy that owns its children and components.
///
/// Every node is a rectangle anchored in its parent's, with y up; a node that needs none leaves
/// the size at zero. Its pivot is the origin of its own space. A `Node&` is good for the current
/// frame; whatever is kept longer is a `Ref`.
class Node final : public Tracked {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// What the node was made from; empty unless it is the root of an instance.
  const Template& Origin() const { return origin; }

  // Hierarchy. Later siblings are drawn over earlier ones.

  Node& AddChild(std::string childName);
  Ref<Node> Parent() const { return parent; }
  /// A snapshot: the hierarchy may be changed while walking it.
  std::vector<Ref<Node>> Children() const;
  /// This node and all below it, depth first, inactive ones included.
  std::vector<Ref<Node>> Subtree();
  /// By a path of child names such as "Row/Icon".
  Ref<Node> Find(std::string_view path);
  bool IsWithin(const Node& ancestor) const;
  /// Keeps the world position, and the local scale and rotation.
  void SetParent(Node& newParent);
  void MoveToFirstSibling();
  void MoveToLastSibling();
  /// Moves the node out of its scene, so that it survives scene loads.
  void KeepAcrossScenes();
  /// Ends the tasks of the whole subtree, runs its hooks and empties all handles to it. The
  /// memory stays until the end of the frame, so a component may destroy its own node.
  void Destroy();

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  Node& SetActive(bool activate);

  /// Higher orders are drawn over lower ones. A node without its own has its parent's.
  std::optional<int> SortOrder() const { return sortOrder; }
  Node& SetSortOrder(int order);
  /// A number from 0 to 31 by which the camera can leave nodes out.
  int Layer() const { return layer; }
  void SetLayer(int newLayer) { layer = newLayer; }

  // Components.

  /// Inside a builder the component's hooks wait until all is built; elsewhere they run at once.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <std::derived_from<Component> T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// The nearest one on this node or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  /// The first of each node of `Subtree`, in its order.
  template <class T>
  std::vector<Ref<T>> GetInSubtree() {
    std::vector<Ref<T>> found;
    for (const Ref<Node>& node : Subtree()) {
      if (Ref<T> match = node->Get<T>()) found.push_back(std::move(match));
    }
    return found;
  }

  /// A snapshot, in the order in which they were added.
  std::vector<Ref<Component>> Components() const;

  // Transform. The setters can be chained.

  Vec2 LocalPosition() const;
  Node& SetLocalPosition(Vec2 position);
  /// In world units.
  Vec2 Position() const;
  Node& SetPosition(Vec2 position);
  Vec2 LocalScale() const { return scale; }
  Node& SetLocalScale(Vec2 newScale);
  Node& SetLocalScale(float uniform) { return SetLocalScale(Vec2(uniform)); }
  /// In degrees, counter-clockwise, against the parent.
  float Rotation() const { return rotation; }
  Node& SetRotation(float degrees);
  Transform LocalToWorld() const;

  // Rectangle.

  Vec2 Size() const;
  /// Grows or shrinks around the pivot.
  Node& SetSize(Vec2 size);
  /// In the node's own space.
  Rect LocalRect() const;
  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  Node& SetAnchoredPosition(Vec2 position);
  Vec2 Pivot() const { return pivot; }
  Node& SetPivot(Vec2 fraction);
  /// With the two apart, the size follows the parent's.
  Node& SetAnchors(Vec2 min, Vec2 max);
  /// From the lower anchor to the bottom left corner.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  /// From the upper anchor to the top right corner.
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  Node& SetOffsets(Vec2 min, Vec2 max);
  /// Puts the pivot `offset` away from one place of the parent.
  Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);
  /// Fills the parent but for the insets.
  Node& Stretch(Insets insets = {});

 private:
  friend class World;
  friend class Template;
  friend class Presentation;

  Component& Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  // Plain pointers serve within one call, since no memory is freed before the end of the frame.
  std::vector<Node*> LivingSubtree();
  std::vector<Component*> SubtreeComponents();
  /// Runs the creation hooks that building held back.
  void FinishBuilding();
  void PropagateActive();
  void RefreshActive();
  Rect ParentRect() const;
  Rect LocalRectIn(const Rect& parentRect) const;
  Vec2 AnchorIn(const Rect& parentRect) const;
  Transform LocalTransformIn(const Rect& parentRect) const;

  std::string name;
  Template origin;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{};
  Vec2 scale{1};
  float rotation = 0;

  std::optional<int> sortOrder;
  int layer = 0;
  bool active = true;
  bool activeInHierarchy = true;
  bool building = false;
  bool destroying = false;
};

/// An argument that takes a node or a component on it, by reference or by handle.
class NodeRef : public Ref<Node> {
 public:
  NodeRef(Node& node) : Ref(node) {}
  NodeRef(const Component& component) : Ref(component.GetNode()) {}
  template <class T>
  NodeRef(const Ref<T>& handle) : Ref(handle ? NodeRef(*handle).Get() : nullptr) {}
};

}  // namespace sous
