/*
 * Checks clips from the back of the list, walking through one across several calls until its
 * fault, if any, is known.
 */
#include "platform/assets/unchecked_clips.h"

#include <utility>

namespace sous {

UncheckedClips::UncheckedClips(const AssetLibrary& assets)
    : assets(assets), left(assets.ClipNames()) {}

std::optional<std::string> UncheckedClips::CheckNext() {
  // The exchange sets the flag, so only the first call returns here while clips are left.
  if (!std::exchange(firstFrameShown, true) || left.empty()) return std::nullopt;
  if (!walk) walk = std::make_unique<OggStreamWalk>(assets.ClipFile(left.back()));
  if (!walk->Continue(kBytesPerFrame)) return std::nullopt;
  std::string clip = std::move(left.back());
  left.pop_back();
  ThrowIfUnusable(assets.ClipFile(clip), std::exchange(walk, nullptr)->Fault());
  return clip;
}

}  // namespace sous
