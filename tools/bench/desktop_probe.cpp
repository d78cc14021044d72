/*
 * Paints the root window in one colour and later reads back a single pixel from its middle; any
 * other colour there means that a window has drawn over it. The probe must therefore exist before
 * the program that it watches starts.
 */
#include "bench/desktop_probe.h"

#include <stdexcept>

#include <X11/Xutil.h>

namespace sous {
namespace {

constexpr unsigned long kMagenta = 0xff00ff;

}  // namespace

DesktopProbe::DesktopProbe() : display(XOpenDisplay(nullptr), XCloseDisplay) {
  if (!display) throw std::runtime_error("the display cannot be opened");
  XSetWindowBackground(display.get(), XDefaultRootWindow(display.get()), kMagenta);
  XClearWindow(display.get(), XDefaultRootWindow(display.get()));
  // Waits until the server has handled the painting, so that a later look cannot take the old
  // background for a window.
  XSync(display.get(), False);
}

bool DesktopProbe::IsCovered() const {
  Screen* screen = XDefaultScreenOfDisplay(display.get());
  XImage* middle = XGetImage(display.get(), screen->root, screen->width / 2, screen->height / 2, 1,
                             1, AllPlanes, ZPixmap);
  const bool covered = XGetPixel(middle, 0, 0) != kMagenta;
  // The image belongs to the caller, and its pixel has been read by now.
  XDestroyImage(middle);
  return covered;
}

}  // namespace sous
