#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/assets/ogg_stream.h"

namespace sous {

/// The clips of the sound folder that are still to be checked, a piece in each frame after the
/// first. So the first frame waits for none of them, no frame reads much, and a broken one still
/// stops the start while the loading screen shows, long before the loading screen is done.
class UncheckedClips {
 public:
  /// As much as the two ends of a clip took when only they were read.
  static constexpr std::size_t kBytesPerFrame = 128 * 1024;

  explicit UncheckedClips(const AssetLibrary& assets);

  /// Called at the start of each frame. From the second on, walks on through the clip under way,
  /// and gives its name once the whole of it is found sound; none in the other frames and once all
  /// are checked. Throws `FatalError` on one that is not one whole stream.
  std::optional<std::string> CheckNext();

 private:
  const AssetLibrary& assets;
  std::vector<std::string> left;
  std::unique_ptr<OggStreamWalk> walk;
  bool firstFrameShown = false;
};

}  // namespace sous
