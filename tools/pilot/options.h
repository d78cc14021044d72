/*
 * Gathers what the command line can set, split by receiver: main gives one part to the Driver's
 * constructor and the other to StartGame.
 */
#pragma once

#include <span>
#include <string_view>

#include "engine/core/command_line.h"
#include "game/app/game.h"
#include "platform/headless/headless_device.h"

namespace sous {

struct PilotOptions {
  HeadlessOptions device;
  GameOptions game;
};

// The words are written by hand and must change together with the names compared in
// ParsePilotOptions.
constexpr Usage kPilotUsage{
    .program = "pilot",
    .words =
        "[--data DIR] [--seed N] [--size 540x960] [--utc 2027-03-01T10:00:00Z] [--remote URL] "
        "[--remote-ca FILE] [--assets DIR]",
    .about =
        "Runs the game without a window, and answers each command of standard input with a "
        "line of JSON."};

/// From the command line without the program's name. Throws `std::invalid_argument`.
PilotOptions ParsePilotOptions(std::span<const std::string_view> words);

}  // namespace sous
