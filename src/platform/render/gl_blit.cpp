/*
 * Copies rectangles out of SDL's target textures by wrapping each texture in a framebuffer and
 * blitting from it. The constructor looks up the OpenGL functions, and while gl is null a copy
 * answers false. A copy flushes SDL's queue, finds or makes its framebuffers, blits under guards
 * that restore bindings and clip, and checks for errors until one blit has succeeded. A failure on
 * the way ends in GiveUp, which drops the functions for the rest of the object's life.
 */
#include "platform/render/gl_blit.h"

#include <algorithm>
#include <cstring>

#include <SDL_opengl.h>

#include "engine/core/log.h"

namespace sous {
namespace {

constexpr const char* kOpenGl = "opengl";

using GetIntegers = void (*)(GLenum, GLint*);
using IsEnabled = GLboolean (*)(GLenum);
using Toggle = void (*)(GLenum);
using GetError = GLenum (*)();

// The type of the field decides the cast, so it must match the signature of the function named.
template <class Function>
bool Find(Function& function, const char* name) {
  function = GlFunction<Function>(name);
  return function != nullptr;
}

}  // namespace

struct GlBlit::Gl {
  GetIntegers getIntegers = nullptr;
  IsEnabled isEnabled = nullptr;
  Toggle enable = nullptr;
  Toggle disable = nullptr;
  GetError getError = nullptr;
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

  // Stops at the first function that is missing. The constructor then drops the whole table, so a
  // gl that is not null has every pointer set.
  bool FindAll() {
    return Find(getIntegers, "glGetIntegerv") && Find(isEnabled, "glIsEnabled") &&
           Find(enable, "glEnable") && Find(disable, "glDisable") && Find(getError, "glGetError") &&
           Find(genFramebuffers, "glGenFramebuffers") &&
           Find(deleteFramebuffers, "glDeleteFramebuffers") &&
           Find(bindFramebuffer, "glBindFramebuffer") &&
           Find(framebufferTexture2D, "glFramebufferTexture2D") &&
           Find(checkFramebufferStatus, "glCheckFramebufferStatus") &&
           Find(blitFramebuffer, "glBlitFramebuffer");
  }

  /// SDL keeps the state of the context in mind, so what is changed here is set back.
  class Bound {
   public:
    // The old binding is read before the new one replaces it, and the destructor puts it back.
    Bound(const Gl& gl, GLenum target, GLuint framebuffer) : gl(gl), target(target) {
      gl.getIntegers(
          target == GL_READ_FRAMEBUFFER ? GL_READ_FRAMEBUFFER_BINDING : GL_DRAW_FRAMEBUFFER_BINDING,
          &before);
      gl.bindFramebuffer(target, framebuffer);
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;
    ~Bound() { gl.bindFramebuffer(target, static_cast<GLuint>(before)); }

   private:
    const Gl& gl;
    GLenum target;
    GLint before = 0;
  };

  /// A blit is cut by the clip as drawing is, and SDL leaves it on where it clips.
  class Unclipped {
   public:
    explicit Unclipped(const Gl& gl) : gl(gl), clips(gl.isEnabled(GL_SCISSOR_TEST) == GL_TRUE) {
      if (clips) gl.disable(GL_SCISSOR_TEST);
    }
    Unclipped(const Unclipped&) = delete;
    Unclipped& operator=(const Unclipped&) = delete;
    ~Unclipped() {
      if (clips) gl.enable(GL_SCISSOR_TEST);
    }

   private:
    const Gl& gl;
    bool clips;
  };
};

bool DrawsThroughOpenGl(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && std::strcmp(info.name, kOpenGl) == 0;
}

GlBlit::GlBlit(SDL_Renderer& renderer) : renderer(renderer) {
  if (!DrawsThroughOpenGl(renderer)) return;
  gl = std::make_unique<Gl>();
  if (!gl->FindAll()) gl.reset();
}

GlBlit::~GlBlit() { Forget(); }

bool GlBlit::ToWindow(SDL_Texture& texture, Vec2i size, std::span<const Rect> areas) {
  if (!gl) return false;
  // What SDL has queued must be drawn first, the texture's pixels among it.
  SDL_RenderFlush(&renderer);
  const GLuint framebuffer = FramebufferOf(texture);
  if (framebuffer == 0) return false;
  {
    // Only the reading side is bound, so the blit lands in the current target. The block ends the
    // guards before Proves, which may destroy the table they refer to.
    const Gl::Bound reading(*gl, GL_READ_FRAMEBUFFER, framebuffer);
    const Gl::Unclipped unclipped(*gl);
    for (const Rect& area : areas) {
      // With a size.y of 100, rows 10 to 30 go to 90 down to 70; the swapped ends make the blit
      // turn the picture over.
      const Vec2i min = area.min;
      const Vec2i max = area.max;
      // SDL draws into a texture upside down, as the window's rows go.
      gl->blitFramebuffer(min.x, min.y, max.x, max.y, min.x, size.y - min.y, max.x, size.y - max.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  return Proves();
}

bool GlBlit::Between(SDL_Texture& from, SDL_Texture& to, const Rect& area) {
  if (!gl) return false;
  SDL_RenderFlush(&renderer);
  const GLuint source = FramebufferOf(from);
  // A failure for the first texture has already reset gl, so the second must not be tried.
  const GLuint target = source == 0 ? 0 : FramebufferOf(to);
  if (target == 0) return false;
  {
    const Gl::Bound reading(*gl, GL_READ_FRAMEBUFFER, source);
    const Gl::Bound drawing(*gl, GL_DRAW_FRAMEBUFFER, target);
    const Gl::Unclipped unclipped(*gl);
    const Vec2i min = area.min;
    const Vec2i max = area.max;
    // Both upside down alike, so that the rows stay in their order.
    gl->blitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
  }
  return Proves();
}

// Asks for an error only until a blit has passed, and again after Forget. On an error gl is gone
// when this returns.
bool GlBlit::Proves() {
  if (isProven) return true;
  if (gl->getError() != GL_NO_ERROR) {
    GiveUp();
    return false;
  }
  isProven = true;
  return true;
}

// Framebuffers are kept by the texture's address, so a new texture at an old address would get a
// stale one unless Forget came between.
unsigned GlBlit::FramebufferOf(SDL_Texture& texture) {
  const auto known = std::ranges::find(attached, &texture, &Attached::texture);
  if (known != attached.end()) return known->framebuffer;
  float width = 0;
  float height = 0;
  // SDL does not hand out the texture's OpenGL name, so it is bound and the name read back from
  // the context.
  if (SDL_GL_BindTexture(&texture, &width, &height) != 0) {
    GiveUp();
    return 0;
  }
  GLenum target = GL_TEXTURE_2D;
  GLint name = 0;
  gl->getIntegers(GL_TEXTURE_BINDING_2D, &name);
  // Nothing at the 2D binding is taken to mean that SDL holds the picture as a rectangle texture,
  // which has a binding of its own.
  if (name == 0) {
    target = GL_TEXTURE_RECTANGLE_ARB;
    gl->getIntegers(GL_TEXTURE_BINDING_RECTANGLE_ARB, &name);
  }
  SDL_GL_UnbindTexture(&texture);

  GLuint framebuffer = 0;
  gl->genFramebuffers(1, &framebuffer);
  // Listed before it is checked, so that GiveUp deletes it too when the check fails.
  attached.push_back({&texture, framebuffer});
  const Gl::Bound reading(*gl, GL_READ_FRAMEBUFFER, framebuffer);
  gl->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target,
                           static_cast<GLuint>(name), 0);
  if (name == 0 || gl->checkFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    GiveUp();
    return 0;
  }
  return framebuffer;
}

// Deletes the framebuffers but leaves the textures alone. Copies may go on afterwards:
// framebuffers are made anew and the next blit is checked again.
void GlBlit::Forget() {
  if (!gl) return;
  for (const Attached& each : attached) gl->deleteFramebuffers(1, &each.framebuffer);
  attached.clear();
  isProven = false;
}

void GlBlit::GiveUp() {
  LogInfo("The kept frame is drawn as pictures, since the graphics library cannot copy it");
  // Must come before the reset, since deleting the framebuffers needs the functions.
  Forget();
  gl.reset();
}

}  // namespace sous
