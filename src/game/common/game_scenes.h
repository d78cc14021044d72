#pragma once

#include <string_view>

#include "engine/core/enums.h"

namespace sous {

/// The home and game scenes are loaded by these members' names.
BOOST_DEFINE_ENUM_CLASS(GameSceneType, LoadingScene, HomeScene, GameScene)

/// The scene that the game starts in and never comes back to.
inline constexpr std::string_view kFirstSceneName = "LoadScene";

}  // namespace sous
