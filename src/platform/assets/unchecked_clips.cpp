#include "platform/assets/unchecked_clips.h"

#include <utility>

namespace sous {

UncheckedClips::UncheckedClips(const AssetLibrary& assets)
    : assets(assets), left(assets.ClipNames()) {}

std::optional<std::string> UncheckedClips::CheckNext() {
  if (!std::exchange(firstFrameShown, true) || left.empty()) return std::nullopt;
  std::string clip = std::move(left.back());
  left.pop_back();
  assets.CheckClip(clip);
  return clip;
}

}  // namespace sous
