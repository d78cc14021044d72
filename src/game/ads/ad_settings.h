#pragma once

#include "engine/scene/node.h"
#include "game/ads/firebase_event_config.h"

namespace sous {

/// `AdFactory` and `AdFlow`, as `settings/ads.json` has them.
void AddAdvertisements(Node& scene);
/// The loader, as `settings/remote_config.json` has it, and not yet started.
FirebaseEventConfig& AddRemoteConfigLoader(Node& parent);

}  // namespace sous
