/*
 * Turns SDL's mouse, touch, key and window events into `InputEvent`s in screen pixels, which queue
 * up until `TakeEvents` empties the list. `mouse` remembers the last pointer position for the
 * wheel, and `fingers` gives each touch one number from its press to its release.
 */
#include "platform/desktop/sdl_input.h"

#include <algorithm>

#include <SDL_hints.h>

namespace sous {

SdlInput::SdlInput() {
  // The click that brings the window to the front counts too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The game takes no text, and an input method would swallow keys.
  SDL_StopTextInput();
}

void SdlInput::Handle(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
  using enum InputEvent::Kind;
  // A window 400 units wide on 800 pixels gives 2, so a mouse at 100 lands on pixel 200.
  const Vec2 pixelsPerUnit = screenSize / windowSize;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse = Vec2(event.motion.x, event.motion.y) * pixelsPerUnit;
      events.push_back({.kind = Move, .position = mouse});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button, pixelsPerUnit); break;
    case SDL_MOUSEWHEEL:
      events.push_back({.kind = Wheel, .position = mouse, .wheel = event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleTouch(event.tfinger, screenSize); break;
    case SDL_KEYDOWN:
      // A held key counts once, however often the system repeats it.
      if (!event.key.repeat) events.push_back({.kind = Key});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // The releases may never arrive once the focus is gone. Later events of a forgotten finger
        // find no entry and are dropped.
        fingers.clear();
        events.push_back({.kind = FocusLost});
      }
      break;
    default: break;
  }
}

void SdlInput::HandleButton(const SDL_MouseButtonEvent& button, Vec2 pixelsPerUnit) {
  using enum InputEvent::Kind;
  // SDL repeats the first finger as a mouse, and the mouse as a finger.
  if (button.which == SDL_TOUCH_MOUSEID) return;
  const bool pressed = button.type == SDL_MOUSEBUTTONDOWN;
  mouse = Vec2(button.x, button.y) * pixelsPerUnit;
  if (button.button == SDL_BUTTON_LEFT) {
    events.push_back({.kind = pressed ? Down : Up, .position = mouse});
  } else if (pressed) {
    // Buttons other than the left one act as a key press, and their release says nothing.
    events.push_back({.kind = Key});
  }
}

void SdlInput::HandleTouch(const SDL_TouchFingerEvent& touch, Vec2 screenSize) {
  using enum InputEvent::Kind;
  // Fingers on a touch pad work the mouse, and are not on the screen.
  if (touch.touchId == SDL_MOUSE_TOUCHID ||
      SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
    // SDL's value for an unknown device lies below the direct one, so such a touch passes as one
    // on the screen.
    return;
  }
  const std::pair id(touch.touchId, touch.fingerId);
  if (touch.type == SDL_FINGERDOWN) fingers.emplace(id, FreeFinger());
  const auto finger = fingers.find(id);
  if (finger == fingers.end()) return;

  // SDL gives touches as fractions of the window, so 0.5 across 1080 pixels is 540. A motion keeps
  // the default kind.
  InputEvent& event = events.emplace_back(
      InputEvent{.finger = finger->second, .position = Vec2(touch.x, touch.y) * screenSize});
  if (touch.type == SDL_FINGERDOWN) event.kind = Down;
  if (touch.type == SDL_FINGERUP) {
    event.kind = Up;
    // The number is already copied into the event, and is free for the next touch from here.
    fingers.erase(finger);
  }
}

// With 1 and 3 held the next finger gets 2. The search ends at the latest one above the count of
// fingers held.
int SdlInput::FreeFinger() const {
  int number = 1;
  while (std::ranges::any_of(fingers, [&](const auto& held) { return held.second == number; })) {
    ++number;
  }
  return number;
}

}  // namespace sous
