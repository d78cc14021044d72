/*
 * Declares the function that builds the home scene under a given node.
 */
#pragma once

#include "engine/scene/node.h"

namespace sous {

void BuildHomeScene(Node& scene);

}  // namespace sous
