#pragma once

#include <memory>

struct _XDisplay;  // Xlib's header defines macros such as `None`.

namespace sous {

/// Sees when a window has drawn over the middle of the X display.
class DesktopProbe {
 public:
  /// Paints the desktop in a colour that the game does not show.
  DesktopProbe();

  bool IsCovered() const;

 private:
  std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display;
};

}  // namespace sous
