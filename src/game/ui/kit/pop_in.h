#pragma once

#include "engine/scene/node.h"

namespace sous {

/// Makes the node spring up from nothing, after a delay in seconds, each time it is shown.
void PopInWhenShown(Node& node, float delay = 0);

}  // namespace sous
