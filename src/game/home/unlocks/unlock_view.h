#pragma once

#include <string>

#include "game/ui/kit/widgets.h"

namespace sous {

class UnlockControls;
class UnlockPopup;

/// The panel of a screen of skins, with its close button and the player's coins above it. The
/// result is as large as the panel, and still empty.
Node& AddUnlockPanel(UnlockPopup& popup, std::string title);
/// The three buttons, all in one place on the node of the controls.
void AddUnlockButtons(UnlockControls& controls, const Box& box);

}  // namespace sous
