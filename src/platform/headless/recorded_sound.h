#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/device.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/unchecked_clips.h"

namespace sous {

/// Plays nothing, and keeps track of what would be heard.
class RecordedSound final : public Sound, public Polled {
 public:
  /// How long every clip that does not loop is taken to last.
  static constexpr float kClipSeconds = 1;

  struct Playing {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    float played = 0;
  };

  explicit RecordedSound(const AssetLibrary& assets) : assets(assets) {}

  bool HasClip(std::string_view clip) const override { return assets.HasClip(clip); }
  Voice Play(std::string_view clip, float volume, bool loop) override;
  void Stop(Voice voice) override { voices.erase(voice); }
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsActive(Voice voice) const override { return voices.contains(voice); }
  void SetSuspended(bool suspend) override { suspended = suspend; }
  /// Also checks the clips of the sound folder, as the desktop does.
  void Poll(float seconds) override;

  /// The clips that were started since the last call, at whatever volume.
  std::vector<std::string> TakePlayed() { return std::exchange(started, {}); }
  /// The voices that have not ended, oldest first.
  std::vector<Playing> Active() const;
  bool IsSuspended() const { return suspended; }

 private:
  const AssetLibrary& assets;
  UncheckedClips unchecked{assets};
  std::map<Voice, Playing> voices;
  std::vector<std::string> started;
  std::uint64_t voiceCount = 0;
  bool suspended = false;
};

}  // namespace sous
