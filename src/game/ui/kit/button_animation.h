#pragma once

#include "engine/ui/pointer_handler.h"

namespace sous {

/// Shrinks its node a little while it is pressed.
class ButtonAnimation : public PointerHandler {
 public:
  void OnPointerDown() override { ScaleTo(restScale * scaleSize); }
  void OnPointerUp() override { ScaleTo(restScale); }

  float scaleSize = 0.95f;
  float scaleTime = 0.2f;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ScaleTo(Vec2 scale);

  Vec2 restScale{1};
};

}  // namespace sous
