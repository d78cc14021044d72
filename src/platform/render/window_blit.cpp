/*
 * Blits a texture to the window from a framebuffer that has it attached, through OpenGL functions
 * looked up at run time. The constructor fills gl only if all of them are found, and Copy answers
 * false while it is empty. Copy keeps the framebuffer from frame to frame and sets it up again
 * only for another texture. The object must go before the renderer does, since its destructor may
 * still call OpenGL.
 */
#include "platform/render/window_blit.h"

#include <cstring>

#include <SDL_opengl.h>
#include <SDL_video.h>

#include "engine/core/log.h"

namespace sous {
namespace {

constexpr const char* kOpenGl = "opengl";

using GetIntegers = void (*)(GLenum, GLint*);
using IsEnabled = GLboolean (*)(GLenum);
using Toggle = void (*)(GLenum);
using GetError = GLenum (*)();

template <class Function>
bool Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

}  // namespace

struct WindowBlit::Gl {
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
  class ReadFrom {
   public:
    // Only the read binding changes, so a blit still goes to whatever is bound for drawing.
    ReadFrom(const Gl& gl, GLuint framebuffer) : gl(gl) {
      gl.getIntegers(GL_READ_FRAMEBUFFER_BINDING, &before);
      gl.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    }
    ReadFrom(const ReadFrom&) = delete;
    ReadFrom& operator=(const ReadFrom&) = delete;
    ~ReadFrom() { gl.bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(before)); }

   private:
    const Gl& gl;
    GLint before = 0;
  };
};

WindowBlit::WindowBlit(SDL_Renderer& renderer) : renderer(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::strcmp(info.name, kOpenGl) != 0) return;
  gl = std::make_unique<Gl>();
  if (!gl->FindAll()) gl.reset();
}

WindowBlit::~WindowBlit() { Forget(); }

bool WindowBlit::Copy(SDL_Texture& texture, Vec2i size) {
  if (!gl) return false;
  // What SDL has queued must be drawn first, the texture's pixels among it.
  SDL_RenderFlush(&renderer);
  // Textures are told apart by address alone, so a new one at the address of a destroyed one would
  // pass for it if Forget had not run in between.
  if (attached != &texture && !Attach(texture)) return false;

  const Gl::ReadFrom reading(*gl, framebuffer);
  // A blit obeys the scissor test, so a clip rectangle that SDL left on would cut the copy.
  const bool clips = gl->isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  if (clips) gl->disable(GL_SCISSOR_TEST);
  // SDL draws into a texture upside down, as the window's rows go.
  gl->blitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (clips) gl->enable(GL_SCISSOR_TEST);
  // Errors are asked for only until one blit from this texture has worked. Forget clears the flag,
  // so another texture is tested anew.
  if (!isProven) {
    if (gl->getError() != GL_NO_ERROR) {
      GiveUp();
      return false;
    }
    isProven = true;
  }
  return true;
}

bool WindowBlit::Attach(SDL_Texture& texture) {
  Forget();
  float width = 0;
  float height = 0;
  // SDL does not hand out the texture's OpenGL name, so the texture is bound and its name read
  // back from the binding.
  if (SDL_GL_BindTexture(&texture, &width, &height) != 0) {
    GiveUp();
    return false;
  }
  GLenum target = GL_TEXTURE_2D;
  GLint name = 0;
  gl->getIntegers(GL_TEXTURE_BINDING_2D, &name);
  // Nothing bound as a 2D texture means that SDL uses the rectangle target, as it does where sides
  // must otherwise be powers of two.
  if (name == 0) {
    target = GL_TEXTURE_RECTANGLE_ARB;
    gl->getIntegers(GL_TEXTURE_BINDING_RECTANGLE_ARB, &name);
  }
  SDL_GL_UnbindTexture(&texture);

  gl->genFramebuffers(1, &framebuffer);
  const Gl::ReadFrom reading(*gl, framebuffer);
  gl->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target,
                           static_cast<GLuint>(name), 0);
  if (name == 0 || gl->checkFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    GiveUp();
    return false;
  }
  attached = &texture;
  return true;
}

void WindowBlit::Forget() {
  if (gl && framebuffer != 0) gl->deleteFramebuffers(1, &framebuffer);
  framebuffer = 0;
  attached = nullptr;
  isProven = false;
}

void WindowBlit::GiveUp() {
  LogInfo("The kept frame is drawn to the window, since it cannot be copied there");
  // The framebuffer goes first, since deleting it needs the functions in gl.
  Forget();
  gl.reset();
}

}  // namespace sous
