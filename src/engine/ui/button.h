#pragma once

#include "engine/core/callback.h"
#include "engine/draw/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace sous {

/// The tint of a button in each of its states.
struct ColorBlock {
  Color normal = kWhite;
  Color highlighted = Color::Hex(0xf7f7f7);
  Color pressed = Color::Hex(0xd8d8d8);
  Color selected = kWhite;
  Color disabled = Color::Hex(0x9a9a9a);
  float fadeDuration = 0.08f;
};

/// It is pressed through any graphic on or under its node that blocks input.
class Button : public PointerHandler {
 public:
  /// Selected is the button that was pressed last.
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool enable);
  void Present(Presentation& presentation) override { presentation.Add(*this); }

  void OnPointerEnter() override { SetFlag(hovered, true); }
  void OnPointerExit() override { SetFlag(hovered, false); }
  void OnPointerDown() override;
  void OnPointerUp() override { SetFlag(pressed, false); }
  void OnPointerClick() override;

  Signal<> onClick;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

 protected:
  virtual void DoStateTransition(State state, bool instant);
  Color TintFor(State state) const;
  /// Fades the graphic's tint, alpha included, whatever the time scale.
  void CrossFade(Graphic& graphic, Color to, bool instant);

 private:
  void OnEnable() override;
  void SetFlag(bool& flag, bool value);
  void ShowState(bool instant);
  State CurrentState() const;

  bool interactable = true;
  bool hovered = false;
  bool pressed = false;
  /// Such a press is no click, even when the button is switched on before the release.
  bool pressedWhileOff = false;
};

}  // namespace sous
