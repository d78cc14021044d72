#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace sous {

/// The pointing hand. A callback given with a placement runs once, at the player's next press
/// anywhere; until then no UI gets the pointer, though the board's blocks do.
class TutorialHand : public Component {
 public:
  static constexpr std::string_view kTapClip = "HandTapClip";
  static constexpr std::string_view kDragLeftClip = "HandDragClip";
  static constexpr std::string_view kDragRightClip = "HandDragClipR";
  static std::int32_t AnimTap() { return Animator::StringToHash(kTapClip); }
  static std::int32_t AnimDrag() { return Animator::StringToHash(kDragLeftClip); }
  static std::int32_t AnimDragR() { return Animator::StringToHash(kDragRightClip); }

  /// Over something on the board or in a popup.
  void InitializedScreenPosition(Vec2 position, std::int32_t nameAnim, Action cb);
  /// Over a button of the screen. Board and UI share one world, so it is the same placement.
  void InitializedJustPosition(Vec2 position, std::int32_t nameAnim, Action cb);
  void DoAction();
  void PlayAnim(std::int32_t nameAnim) const { anim->Play(nameAnim); }

  Ref<Animator> anim;
  Ref<Node> rectTransform;
  /// Its target graphic is the catcher of presses.
  Ref<Button> handClick;
  /// The windows in the dimming layer.
  Ref<Node> TapUnMaskUI;
  Ref<Node> DragUnMaskUI;
  Ref<Node> rectHandClick;

 private:
  void OnLateUpdate() override;
  void OnLayout() override;

  Action callBack;
  Ref<Node> rectUnMaskUI;
  /// In the world, so that the hand stays on it when the window changes shape.
  Vec2 target{};
  bool initDone = false;
};

}  // namespace sous
