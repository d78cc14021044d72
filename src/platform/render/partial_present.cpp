#include "platform/render/partial_present.h"

#include <sstream>
#include <string>

#include "platform/render/gl_blit.h"

namespace sous {
namespace {

constexpr const char* kCopyExtension = "GLX_MESA_copy_sub_buffer";
constexpr const char* kRendererExtension = "GLX_MESA_query_renderer";
constexpr int kScreenAttribute = 0x800C;
constexpr int kAcceleratedAttribute = 0x8186;
constexpr int kWidthAttribute = 0x801D;
constexpr int kHeightAttribute = 0x801E;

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

/// Whether the current context draws on the processor and has the copy of a part of its buffer.
bool CopiesInSoftware(void* display) {
  const auto getContext = GlFunction<GetContext>("glXGetCurrentContext");
  const auto queryContext = GlFunction<QueryContext>("glXQueryContext");
  const auto queryExtensions = GlFunction<QueryExtensions>("glXQueryExtensionsString");
  const auto queryRenderer = GlFunction<QueryRenderer>("glXQueryCurrentRendererIntegerMESA");
  if (!getContext || !queryContext || !queryExtensions || !queryRenderer) return false;
  void* context = getContext();
  int screen = 0;
  if (!context || queryContext(display, context, kScreenAttribute, &screen) != 0) return false;
  const char* extensions = queryExtensions(display, screen);
  if (!Names(extensions, kCopyExtension) || !Names(extensions, kRendererExtension)) return false;
  unsigned accelerated = 1;
  return queryRenderer(kAcceleratedAttribute, &accelerated) != 0 && accelerated == 0;
}

}  // namespace

PartialPresent::PartialPresent(SDL_Renderer& renderer) : renderer(renderer) {
  // SDL's other renderers, and its OpenGL one through EGL, have no such copy.
  if (!DrawsThroughOpenGl(renderer)) return;
  getDisplay = GlFunction<GetDisplay>("glXGetCurrentDisplay");
  getDrawable = GlFunction<GetDrawable>("glXGetCurrentDrawable");
  queryDrawable = GlFunction<QueryDrawable>("glXQueryDrawable");
  Display* display = getDisplay && getDrawable && queryDrawable ? getDisplay() : nullptr;
  if (display && getDrawable() != 0 && CopiesInSoftware(display)) {
    copy = GlFunction<CopySubBuffer>("glXCopySubBufferMESA");
  }
}

bool PartialPresent::Show(std::span<const Rect> areas, Vec2i size) const {
  // What SDL has queued goes first; the copy itself finishes what GL has been given.
  SDL_RenderFlush(&renderer);
  Display* display = getDisplay();
  const Drawable drawable = getDrawable();
  // The buffers were sized at the last swap, to the window as it was then. A window that has
  // changed since is soon told of, and shown with a swap from then on.
  unsigned width = 0;
  unsigned height = 0;
  queryDrawable(display, drawable, kWidthAttribute, &width);
  queryDrawable(display, drawable, kHeightAttribute, &height);
  if (Vec2i(width, height) != size) return false;
  for (const Rect& area : areas) {
    const Vec2i min = area.min;
    const Vec2i extent = Vec2i(area.max) - min;
    // The window's rows go up from its foot.
    copy(display, drawable, min.x, size.y - min.y - extent.y, extent.x, extent.y);
  }
  return true;
}

}  // namespace sous
