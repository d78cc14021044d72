#pragma once

#include "engine/scene/node.h"

namespace sous {

/// Both executors with their cut-ins, slashes and portal, and the registry that lists them.
void AddSkills(Node& scene);

}  // namespace sous
