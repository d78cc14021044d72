/*
 * Works out where a node stands from its anchors, pivot, offset, scale and rotation, climbing
 * through the parents on each call because no result is stored. A position is kept as an offset
 * from the anchor point, and setters that take another space convert to it. Changes of size, pivot
 * or anchors ask for a new layout through `SetShapeValue`; moving, turning and scaling do not. The
 * methods ending in `In` take the parent's rectangle from the caller and so spare the climb.
 */
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace sous {
namespace {

/// Sizes come out of sums that round differently each time; layout must not chase the noise.
constexpr float kSizeTolerance = 1e-3f;

void SetShapeValue(Vec2& field, Vec2 value) {
  // A value this close is not stored either: going from 100 to 100.0005 leaves the field at 100.
  if (glm::distance(field, value) < kSizeTolerance) return;
  field = value;
  World::Current().InvalidateLayout();
}

}  // namespace

Vec2 Node::LocalPosition() const { return AnchorIn(ParentRect()) + anchoredPosition; }

Node& Node::SetLocalPosition(Vec2 position) {
  return SetAnchoredPosition(position - AnchorIn(ParentRect()));
}

Vec2 Node::Position() const { return Apply(LocalToWorld(), Vec2(0)); }

Node& Node::SetPosition(Vec2 position) {
  return SetLocalPosition(parent ? ApplyInverse(parent->LocalToWorld(), position) : position);
}

Node& Node::SetLocalScale(Vec2 newScale) {
  scale = newScale;
  return *this;
}

Node& Node::SetRotation(float degrees) {
  rotation = degrees;
  return *this;
}

Transform Node::LocalToWorld() const {
  const Transform local = LocalTransformIn(ParentRect());
  return parent ? parent->LocalToWorld() * local : local;
}

Vec2 Node::Size() const {
  // With the anchors together the parent's share is zero, so there is no need to climb.
  if (anchorMin == anchorMax || !parent) return sizeDelta;
  return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Node& Node::SetSize(Vec2 size) {
  // Stores only what the parent's share leaves over: a width of 380 with anchors 0 and 1 in a
  // parent of 400 becomes -20.
  SetShapeValue(sizeDelta, size - ParentRect().Size() * (anchorMax - anchorMin));
  return *this;
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the origin: width 100 with pivot 0.25 spans -25 to 75.
  return {-size * pivot, size * (1.0f - pivot)};
}

Node& Node::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  return *this;
}

Node& Node::SetPivot(Vec2 fraction) {
  SetShapeValue(pivot, fraction);
  return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  SetShapeValue(anchorMin, min);
  SetShapeValue(anchorMax, max);
  return *this;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
  SetShapeValue(sizeDelta, max - min);
  // Solves `OffsetMin` for the position: offsets 10 and -10 give a `sizeDelta` of -20, and with
  // pivot 0.5 a position of 0.
  return SetAnchoredPosition(min + sizeDelta * pivot);
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  // The anchors go first, because `SetSize` subtracts a share of the parent that depends on them.
  return SetAnchors(anchor, anchor).SetAnchoredPosition(offset).SetSize(size);
}

Node& Node::Stretch(Insets insets) {
  return SetAnchors(anchor::kBottomLeft, anchor::kTopRight)
      .SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Rect Node::ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }

Rect Node::LocalRectIn(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
  return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 Node::AnchorIn(const Rect& parentRect) const {
  // With the anchors apart, the pivot picks the place between them: anchors 0 and 1 with pivot 0.5
  // give the parent's middle.
  return parentRect.At(glm::mix(anchorMin, anchorMax, pivot));
}

Transform Node::LocalTransformIn(const Rect& parentRect) const {
  return MakeTransform(AnchorIn(parentRect) + anchoredPosition, rotation, scale);
}

}  // namespace sous
