#pragma once

#include "game/play/chef/chef_character_handler.h"

namespace sous {

/// The chef at the counter and the gauge on it, which together are the skill button.
ChefCharacterHandler& AddChef(Node& behindCounter);

}  // namespace sous
