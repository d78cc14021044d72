#pragma once

#include <span>
#include <string_view>

#include "game/app/game.h"
#include "platform/headless/headless_device.h"

namespace sous {

struct PilotOptions {
  HeadlessOptions device;
  GameOptions game;
};

/// From the command line without the program's name. Throws `std::invalid_argument`.
PilotOptions ParsePilotOptions(std::span<const std::string_view> words);

}  // namespace sous
