/*
 * Keeps the connected controllers open, as SDL announces them coming and going, and runs the
 * motors of them all for 70 ms at an impact.
 */
#include "platform/desktop/rumble.h"

#include <SDL.h>

namespace sous {
namespace {

constexpr Uint16 kHeavyMotor = 0xffff;
constexpr Uint16 kLightMotor = 0x6000;
constexpr Uint32 kImpactMs = 70;

}  // namespace

Rumble::Rumble() : subsystem(SDL_INIT_JOYSTICK) {}

void Rumble::HeavyImpact() {
  for (const auto& [id, controller] : controllers) {
    SDL_JoystickRumble(controller.get(), kHeavyMotor, kLightMotor, kImpactMs);
  }
}

void Rumble::Handle(const SDL_Event& event) {
  if (event.type == SDL_JOYDEVICEREMOVED) controllers.erase(event.jdevice.which);
  if (event.type != SDL_JOYDEVICEADDED) return;
  // For an added device `which` is an index that can shift, but for a removed one it is the
  // instance id, so the map is keyed by the latter.
  if (SDL_Joystick* controller = SDL_JoystickOpen(event.jdevice.which)) {
    controllers[SDL_JoystickInstanceID(controller)].reset(controller);
  }
}

}  // namespace sous
