/*
 * Turns SDL's failures into fatal errors and ties a subsystem's run to an object's lifetime.
 */
#include "platform/sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/outside_text.h"

namespace sous {

void ThrowSdlError(std::string_view failure) {
  throw FatalError(fmt::format("{}: {}", failure, OutsideText(SDL_GetError())));
}

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag(flag) {
  // Set before the start, or SDL would turn SIGINT and SIGTERM into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  running = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (running) SDL_QuitSubSystem(flag);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace sous
