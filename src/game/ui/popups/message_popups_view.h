#pragma once

#include "engine/scene/node.h"

namespace sous {

/// The root that lives for the whole run, with its two registries, the three queued popups and the
/// notice of failing saves.
void AddPersistentPopups(Node& scene);

}  // namespace sous
