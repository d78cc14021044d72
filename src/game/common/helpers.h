#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/common/guid.h"
#include "game/common/wait_for.h"

namespace sous {

struct Helpers {
  /// The text's MD5 digest, so equal texts give equal identifiers.
  static Guid CreateGuidFromString(std::string_view text);
  /// The nearest place for the element's corner, in screen pixels, that keeps it on the screen.
  static Vec2 ClampToScreen(const Node& element, Vec2 position);
  static const SharedWait& GetWaitForSeconds(float seconds) { return WaitFor::Seconds(seconds); }
};

}  // namespace sous
