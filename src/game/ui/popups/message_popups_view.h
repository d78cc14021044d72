#pragma once

#include "engine/scene/node.h"

namespace sous {

/// The root that lives for the whole run, with its two registries and the three queued popups.
void AddPersistentPopups(Node& scene);

}  // namespace sous
