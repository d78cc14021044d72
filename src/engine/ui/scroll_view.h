#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

namespace sous {

/// Scrolls `content` up and down within its own node, by drag or wheel, and glides on after a
/// flick. The node needs a `Mask` and a graphic that blocks input; `content` is a child with its
/// anchor and pivot at the top.
class ScrollView : public DragHandler {
 public:
  /// How far the content has moved up.
  float Offset() const { return content->AnchoredPosition().y; }
  /// Stops any glide.
  void ScrollTo(float offset);

  void OnGrab() override { velocity = 0; }
  void OnDragBegin(Vec2 position) override;
  void OnDragMove(Vec2 position) override;
  void OnDragEnd() override { dragging = false; }
  void OnWheel(float notches) override;

  Ref<Node> content;

 private:
  void OnEnable() override;
  void OnDisable() override { dragging = false; }
  void OnLateUpdate() override;
  void Glide(float seconds);
  float Clamped(float offset) const;
  float LocalHeightOf(Vec2 position) const;
  void SetOffset(float offset);

  bool dragging = false;
  /// The offset minus the pointer's height at the start of the drag.
  float grip = 0;
  float lastOffset = 0;
  float velocity = 0;
};

}  // namespace sous
