#pragma once

#include <array>
#include <vector>

#include <SDL_render.h>

#include "platform/owned.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/picture_cache.h"

namespace sous {

/// Turns draw lists into the pixels of a window: through the graphics card, or else in software.
class Renderer {
 public:
  /// Throws `FatalError` when there is no way to draw.
  Renderer(SDL_Window& window, const AssetLibrary& assets);

  /// In pixels, which may be more than the window's size says.
  Vec2i Size() const;
  /// Throws `FatalError` at a picture that is missing or broken.
  void Draw(const DrawList& list);
  /// What has been drawn and not yet presented.
  Bitmap ReadPixels() const;
  void Present() { SDL_RenderPresent(renderer.get()); }

  /// For when the system has thrown the textures away.
  void ForgetTextures();
  std::size_t TextureBytes() const { return pictureAtlas.Bytes() + glyphAtlas.Bytes(); }

 private:
  void Add(const DrawQuad& quad);
  void Add(const DrawGlyph& glyph);
  void Add(const DrawClip& clip);
  void AddQuad(SDL_Texture* texture, Blend blend, const std::array<Vec2, 4>& corners,
               const std::array<Color, 4>& colors, const Rect& area);
  void Flush();

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  bool isSoftware;
  Atlas pictureAtlas;
  Atlas glyphAtlas;
  PictureCache pictures;
  GlyphCache glyphs;

  // The batch: quads that follow one another with the same texture and blend.
  SDL_Texture* batchTexture = nullptr;
  Blend batchBlend = Blend::Normal;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace sous
