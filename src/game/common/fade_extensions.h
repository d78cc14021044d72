#pragma once

#include "engine/core/color.h"
#include "engine/draw/graphic.h"
#include "engine/scene/node.h"

namespace sous {

struct GraphicEntension {
  static void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
};

struct FadeExtensions {
  static Color Fade(Color color, float alpha) { return color.WithAlpha(alpha); }
  /// A canvas group, image, label or sprite renderer.
  static void Fade(Fadeable& target, float alpha) { target.SetAlpha(alpha); }
  /// Every sprite renderer of the subtree.
  static void FadeAll(Node& root, float alpha);
  /// The same over time, in the place of the tweens that are running on the renderers.
  static void DOFade(Node& root, float alpha, float duration, float delay);
};

}  // namespace sous
