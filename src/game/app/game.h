#pragma once

#include <optional>
#include <string>

namespace sous {

/// What a developer's tool may put in the place of the shipped settings.
struct GameOptions {
  std::optional<std::string> remoteConfigUrl;
  std::optional<std::string> remoteConfigCaFile;
};

/// Registers the game's scenes and asks for the first: the set-up of an `App`.
void SetUpGame(const GameOptions& options);

}  // namespace sous
