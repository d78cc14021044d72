#pragma once

#include "engine/tasks/waits.h"

namespace sous {

/// Over once the UTC date is another than when it was made: at midnight, or when the clock is set
/// to another day. What shows the counts of a day awaits it to show those of the next.
Until UtcMidnight();

}  // namespace sous
