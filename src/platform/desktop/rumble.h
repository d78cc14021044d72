#pragma once

#include <map>

#include <SDL_events.h>

#include "engine/device/device.h"
#include "platform/owned.h"
#include "platform/sdl.h"

namespace sous {

/// Shakes every connected controller that can shake.
class Rumble final : public Haptics {
 public:
  Rumble();

  void HeavyImpact() override;
  void Handle(const SDL_Event& event);

 private:
  SdlSubsystem subsystem;
  std::map<SDL_JoystickID, Owned<SDL_Joystick, SDL_JoystickClose>> controllers;
};

}  // namespace sous
