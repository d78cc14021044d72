/*
 * Reduces pointer events to a few flags, the flags to one state, and the state to a tint that is
 * faded in. SetFlag goes on to ShowState only when a flag changes, and ShowState kills the running
 * fade before it starts another. The selected button is one reference shared by all buttons.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/scene/singleton.h"
#include "engine/tween/tweens.h"

namespace sous {
namespace {

Ref<Button>& SelectedButton() { return InstanceSlot<Button>(); }

}  // namespace

void Button::SetInteractable(bool enable) { SetFlag(interactable, enable); }

void Button::OnPointerDown() {
  pressedWhileOff = !interactable;
  if (pressedWhileOff) return;
  // The selection moves first, so that the previous button no longer finds itself selected when it
  // works out its state.
  if (const Ref<Button> previous = std::exchange(SelectedButton(), this)) {
    previous->ShowState(false);
  }
  SetFlag(pressed, true);
}

void Button::OnPointerClick() {
  if (interactable && !std::exchange(pressedWhileOff, false)) onClick.Invoke();
}

void Button::DoStateTransition(State state, bool instant) {
  if (targetGraphic) CrossFade(*targetGraphic, TintFor(state), instant);
}

Color Button::TintFor(State state) const {
  switch (state) {
    case State::Normal: return colors.normal;
    case State::Highlighted: return colors.highlighted;
    case State::Pressed: return colors.pressed;
    case State::Selected: return colors.selected;
    case State::Disabled: return colors.disabled;
  }
  return kWhite;
}

void Button::CrossFade(Graphic& graphic, Color to, bool instant) {
  if (instant) {
    graphic.tint = to;
    return;
  }
  // The button is the target, so ShowState can kill the fade; the graphic may go earlier and is
  // checked at each step.
  tween::Value(this, 0, 1, colors.fadeDuration,
               [target = Ref(graphic), from = graphic.tint, to](float progress) {
                 if (target) target->tint = Mix(from, to, progress);
               })
      .IgnoreTimeScale();
}

void Button::OnEnable() {
  hovered = pressed = false;
  ShowState(true);
}

void Button::SetFlag(bool& flag, bool value) {
  if (std::exchange(flag, value) != value) ShowState(!IsActiveAndEnabled());
}

void Button::ShowState(bool instant) {
  tween::Kill(*this);
  DoStateTransition(CurrentState(), instant);
}

Button::State Button::CurrentState() const {
  // The order is the precedence: a pressed button that is also hovered shows as pressed.
  if (!interactable) return State::Disabled;
  if (pressed) return State::Pressed;
  if (hovered) return State::Highlighted;
  return SelectedButton().Get() == this ? State::Selected : State::Normal;
}

}  // namespace sous
