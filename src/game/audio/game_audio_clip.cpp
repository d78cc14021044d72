/*
 * Holds the check that an entry has a clip, and the throw behind the getters that a kind does not
 * override.
 */
#include "game/audio/game_audio_clip.h"

#include <stdexcept>

#include "engine/core/json_reader.h"

namespace sous {

void GameAudioClip::Validate(const JsonReader& reader) const {
  reader.Require(static_cast<bool>(audioClip), "audioClip", "a clip is needed");
}

void GameAudioClip::NotImplemented() const {
  throw std::logic_error("That kind is not implemented for the sound " + audioName);
}

}  // namespace sous
