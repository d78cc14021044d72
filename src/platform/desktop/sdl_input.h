#pragma once

#include <map>
#include <utility>
#include <vector>

#include <SDL_events.h>

#include "engine/device/input.h"

namespace sous {

/// Translates SDL's events. The mouse is finger 0, and a touch takes the lowest free number above.
class SdlInput final : public Input {
 public:
  SdlInput();

  std::vector<InputEvent> TakeEvents() override { return std::exchange(events, {}); }

  /// `windowSize` is in the units of SDL's mouse positions, and `screenSize` in pixels.
  void Handle(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

 private:
  void HandleButton(const SDL_MouseButtonEvent& button, Vec2 pixelsPerUnit);
  void HandleTouch(const SDL_TouchFingerEvent& touch, Vec2 screenSize);
  int FreeFinger() const;

  std::vector<InputEvent> events;
  Vec2 mouse{};
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
};

}  // namespace sous
