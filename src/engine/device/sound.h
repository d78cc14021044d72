#pragma once

#include <cstdint>
#include <string_view>

namespace sous {

/// One playing of a clip. It may be used after the clip has ended, to no effect.
enum class Voice : std::uint64_t { None };

/// Clips go by their file name under `sound/` without the ending. Volumes run from 0 to 1.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual bool HasClip(std::string_view clip) const = 0;
  virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  /// True until the clip ends or is stopped, also while it is paused.
  virtual bool IsActive(Voice voice) const = 0;
  /// Holds every voice where it is, apart from their own pauses.
  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace sous
