/*
 * Passes each line to whichever device is current at the call.
 */
#include "engine/core/log.h"

#include "engine/device/device.h"

namespace sous {

void WriteLog(LogLevel level, std::string_view line) { CurrentDevice().log.Write(level, line); }

}  // namespace sous
