#pragma once

#include <span>

#include "pilot/commands.h"

namespace sous {

// The part of the pilot that knows this game and not only its engine.

std::span<const Command> GameCommands();

/// Adds the game's own members to the answer of `state`.
void DescribeGame(Driver& driver, boost::json::object& state);

}  // namespace sous
