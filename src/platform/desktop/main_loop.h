#pragma once

#include "engine/app.h"
#include "platform/desktop/desktop_device.h"

namespace sous {

/// Runs the app in its device's window until the player, the app or a signal ends it, and then lets
/// it finish what is under way.
/// Throws `FatalError` when it cannot go on.
void RunMainLoop(DesktopDevice& device, App& app);

/// From now on SIGINT, SIGTERM and SIGHUP end the main loop as closing the window does.
void QuitOnSignals();

}  // namespace sous
