#pragma once

#include "engine/scene/node.h"

namespace sous {

/// Makes a row as wide as its content, and scales it down where that is wider than `limit`.
void HugContent(Node& row, float limit);

}  // namespace sous
