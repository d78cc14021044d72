#pragma once

#include <memory>

#include "game/guide/tutorial_sequence_base.h"

namespace sous {

/// None for an id that has no script.
std::shared_ptr<TutorialSequenceBase> CreateTutorialSequence(int id, int maxStep);

}  // namespace sous
