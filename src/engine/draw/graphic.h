#pragma once

#include "engine/core/color.h"
#include "engine/draw/fadeable.h"
#include "engine/draw/presentation.h"

namespace sous {

class Painter;

/// A component that draws.
class Graphic : public Fadeable {
 public:
  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
  void Present(Presentation& presentation) override { presentation.Add(*this); }
  virtual void Paint(Painter& painter) = 0;

  Color color;
  /// Multiplies `color`; it belongs to the button that shows its state on this graphic.
  Color tint;
  Blend blend = Blend::Normal;
  /// The node's rectangle catches the pointer, however transparent the graphic is.
  bool blocksInput = false;
  /// How far beyond the rectangle the pointer is still caught.
  float inputMargin = 0;
};

}  // namespace sous
