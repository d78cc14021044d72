#pragma once

#include "game/audio/audio_controller.h"

namespace sous {

/// For the first scene's builder: adds the controller, its two players and the settings' sounds.
AudioController& BuildAudioService(Node& scene);

}  // namespace sous
