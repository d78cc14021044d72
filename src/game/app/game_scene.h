/*
 * Declares the function that builds the gameplay scene under a given node.
 */
#pragma once

#include "engine/scene/node.h"

namespace sous {

void BuildGameScene(Node& scene);

}  // namespace sous
