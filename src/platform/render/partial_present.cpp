#include "platform/render/partial_present.h"

#include <bit>
#include <sstream>
#include <string>

#include "platform/render/gl_blit.h"

// Last: X's names are macros, some as plain as `None`.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sous {
namespace {

constexpr const char* kRendererExtension = "GLX_MESA_query_renderer";
constexpr int kScreenAttribute = 0x800C;
constexpr int kAcceleratedAttribute = 0x8186;

/// The kept frame's pixels, as 32-bit words of alpha, red, green and blue from the top.
constexpr SDL_PixelFormatEnum kFrameFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr unsigned long kRedMask = 0xff0000;
constexpr unsigned long kGreenMask = 0x00ff00;
constexpr unsigned long kBlueMask = 0x0000ff;
constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = kBitsPerPixel / 8;
/// In the image's order, rather than the server's, which X turns where they differ.
constexpr int kByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

using GetDisplay = void* (*)();
using GetContext = void* (*)();
using QueryContext = int (*)(void*, void*, int, int*);
using QueryExtensions = const char* (*)(void*, int);
using QueryRenderer = int (*)(int, unsigned*);

bool Names(const char* list, std::string_view extension) {
  std::istringstream words(list ? list : "");
  for (std::string word; words >> word;) {
    if (word == extension) return true;
  }
  return false;
}

/// Whether the current context draws through GLX, on the processor.
bool DrawsInSoftwareThroughGlx() {
  const auto getDisplay = GlFunction<GetDisplay>("glXGetCurrentDisplay");
  const auto getContext = GlFunction<GetContext>("glXGetCurrentContext");
  const auto queryContext = GlFunction<QueryContext>("glXQueryContext");
  const auto queryExtensions = GlFunction<QueryExtensions>("glXQueryExtensionsString");
  const auto queryRenderer = GlFunction<QueryRenderer>("glXQueryCurrentRendererIntegerMESA");
  if (!getDisplay || !getContext || !queryContext || !queryExtensions || !queryRenderer) {
    return false;
  }
  void* display = getDisplay();
  void* context = getContext();
  int screen = 0;
  if (!display || !context || queryContext(display, context, kScreenAttribute, &screen) != 0) {
    return false;
  }
  if (!Names(queryExtensions(display, screen), kRendererExtension)) return false;
  unsigned accelerated = 1;
  return queryRenderer(kAcceleratedAttribute, &accelerated) != 0 && accelerated == 0;
}

}  // namespace

struct PartialPresent::X {
  Display* display;
  ::Window window;
  Visual* visual;
  int depth;
  GC gc;

  X(Display* display, ::Window window, const XWindowAttributes& attributes)
      : display(display),
        window(window),
        visual(attributes.visual),
        depth(attributes.depth),
        gc(XCreateGC(display, window, 0, nullptr)) {}
  X(const X&) = delete;
  X& operator=(const X&) = delete;
  ~X() { XFreeGC(display, gc); }

  /// Whether an image of the kept frame's pixels shows as they are, without a word changed.
  bool TakesFramePixels() const {
    if (visual->red_mask != kRedMask || visual->green_mask != kGreenMask ||
        visual->blue_mask != kBlueMask) {
      return false;
    }
    Uint32 pixel = 0;
    XImage* image = Image(&pixel, {1, 1});
    if (!image) return false;
    const bool fits = image->bits_per_pixel == kBitsPerPixel;
    Forget(image);
    return fits;
  }

  /// Of pixels that stay the caller's.
  XImage* Image(Uint32* pixels, Vec2i size) const {
    XImage* image =
        XCreateImage(display, visual, depth, ZPixmap, 0, reinterpret_cast<char*>(pixels), size.x,
                     size.y, kBitsPerPixel, size.x * kBytesPerPixel);
    if (image) image->byte_order = kByteOrder;
    return image;
  }

  static void Forget(XImage* image) {
    image->data = nullptr;
    XDestroyImage(image);
  }
};

PartialPresent::PartialPresent(SDL_Window& window, SDL_Renderer& renderer) : renderer(renderer) {
  // SDL's other renderers, and its OpenGL one through EGL, draw elsewhere than GLX.
  if (!DrawsThroughOpenGl(renderer) || !DrawsInSoftwareThroughGlx()) return;
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return;
  x = std::make_unique<X>(info.info.x11.display, info.info.x11.window, attributes);
  if (!x->TakesFramePixels()) x.reset();
}

PartialPresent::~PartialPresent() = default;

void PartialPresent::Show(SDL_Texture& frame, Vec2i size, std::span<const Rect> areas) {
  SDL_SetRenderTarget(&renderer, &frame);
  const Rect screen{{}, Vec2(size)};
  for (const Rect& each : areas) {
    const Rect area = each.Intersect(screen);
    if (area.IsEmpty()) continue;
    const Vec2i min = area.min;
    const Vec2i extent = Vec2i(area.max) - min;
    pixels.resize(static_cast<std::size_t>(extent.x) * extent.y);
    const SDL_Rect part{min.x, min.y, extent.x, extent.y};
    if (SDL_RenderReadPixels(&renderer, &part, kFrameFormat, pixels.data(),
                             extent.x * kBytesPerPixel) != 0) {
      continue;
    }
    XImage* image = x->Image(pixels.data(), extent);
    if (!image) continue;
    XPutImage(x->display, x->window, x->gc, image, 0, 0, min.x, min.y, extent.x, extent.y);
    X::Forget(image);
  }
  SDL_SetRenderTarget(&renderer, nullptr);
  // As a swap does: the next frame is not drawn while the server has yet to show this one.
  XSync(x->display, False);
}

}  // namespace sous
