#pragma once

#include "game/guide/tutorial_manager.h"

namespace sous {

/// The manager with its canvas, story spots and templates. It still needs its `createSequence`.
TutorialManager& AddTutorialManager(Node& scene);

}  // namespace sous
