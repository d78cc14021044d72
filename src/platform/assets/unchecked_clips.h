#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset_library.h"

namespace sous {

/// The clips of the sound folder that are still to be checked, one in each frame after the first.
/// So the first frame waits for none of them, and a broken one still stops the start while the
/// loading screen shows, long before the loading screen is done.
class UncheckedClips {
 public:
  explicit UncheckedClips(const AssetLibrary& assets);

  /// Called at the start of each frame. From the second on, checks the next clip and gives its
  /// name; none once all are checked. Throws `FatalError` on one that is not one whole stream.
  std::optional<std::string> CheckNext();

 private:
  const AssetLibrary& assets;
  std::vector<std::string> left;
  bool firstFrameShown = false;
};

}  // namespace sous
