#pragma once

#include "engine/draw/fadeable.h"

namespace sous {

/// Makes its node cover the screen, with about one unit for each reference pixel. Like all else it
/// lives in the world, so world positions can be handed between the UI and the board.
class Canvas : public Component {
 public:
  /// 0 scales with the screen's width and 1 with its height; either way, the whole reference
  /// screen stays in view.
  float MatchWidthOrHeight() const { return match; }
  void SetMatchWidthOrHeight(float newMatch);

 private:
  void OnAttach() override { OnLayout(); }
  void OnLayout() override;

  float match = 1;
};

/// Gives a node of the world a space in reference pixels, for text, images and particles.
class WorldCanvas : public Component {
 private:
  void OnAttach() override;
};

/// Fades its subtree and switches that subtree's input off. Groups multiply down the hierarchy.
class CanvasGroup : public Fadeable {
 public:
  float Alpha() const override { return opacity; }
  void SetAlpha(float alpha) override { opacity = alpha; }
  void Present(Presentation& presentation) override;

  /// When off, buttons still catch the pointer but do not act.
  bool interactable = true;
  /// When off, the pointer passes through.
  bool blocksInput = true;
  /// The two flags above hold whatever the groups further up say.
  bool overridesParentInput = false;

 private:
  float opacity = 1;
};

}  // namespace sous
