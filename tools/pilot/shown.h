#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace sous {

// Shown is what is active, not fully transparent, not scaled to nothing and not clipped away. It
// may still lie under something else. All lists run from back to front.

struct ShownButton {
  Ref<Button> button;
  /// Its node's.
  std::string name;
  /// The shown texts on it, with spaces between them.
  std::string label;
  /// Of the part that is not clipped, in screen pixels.
  Vec2 center{};
  /// Interactable, and not switched off by a canvas group.
  bool enabled = false;

  /// Enabled, with nothing over its centre.
  bool CanBePressed() const;
};

/// With their tags. Empty ones are left out.
std::vector<std::string> ShownTexts();
std::vector<ShownButton> ShownButtons();

}  // namespace sous
