#pragma once

#include <array>
#include <vector>

#include <SDL_events.h>
#include <SDL_render.h>

#include "platform/owned.h"
#include "platform/render/frame_changes.h"
#include "platform/render/gl_blit.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/partial_present.h"
#include "platform/render/picture_cache.h"

namespace sous {

/// Turns draw lists into the pixels of a window: through the graphics card, or else in software.
/// It keeps the last frame, and draws anew only where the next one differs from it, over the
/// scenery: the strokes that every frame has begun with for a while, drawn once.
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
  void Present();

  /// Answers what SDL says of the textures and of the window's pixels.
  void Handle(const SDL_Event& event);
  /// For when the system has thrown the textures away.
  void ForgetTextures();
  /// The next frame is drawn whole, as when the kept one has been lost, and so is the scenery.
  void RedrawWhole();
  /// The next frame is shown whole, as when the window has lost its pixels, though the kept frame
  /// holds.
  void ShowWhole() { isShownWhole = true; }
  std::size_t TextureBytes() const { return pictureAtlas.Bytes() + glyphAtlas.Bytes(); }

 private:
  /// A stroke as the renderer draws it.
  struct Piece {
    SDL_Texture* texture;
    Blend blend;
    std::array<Vec2, 4> corners;
    std::array<Color, 4> colors;
    /// In fractions of the texture.
    Rect area;
    Rect clip;
    Rect reach;
  };

  Piece Place(const DrawQuad& quad);
  Piece Place(const DrawGlyph& glyph);
  void KeepFrameOf(Vec2i size);
  /// Draws the scenery anew once the frames have begun alike long enough, and drops it when one
  /// begins otherwise.
  void KeepScenery(Vec2i size);
  /// Draws the frame within the areas, and nothing beyond them.
  void Paint(const std::vector<Rect>& areas);
  /// What the area's pieces are drawn on: the scenery, or black without it.
  void Underlay(const Rect& area, SDL_Texture& target);
  /// Into the window, those areas of the kept frame that changed, or all of it.
  void CopyToWindow(const std::vector<Rect>& areas);
  /// What `ReadPixels` reads: where the window is shown by its areas, GL's buffers hold no frame.
  SDL_Texture* ReadTarget() const;
  /// What lies under the first stroke.
  void FillBlack(const SDL_Rect& area);
  /// Those pieces, from `first` on up to `end`, that reach into the area.
  void PaintPieces(const Rect& area, std::size_t first, std::size_t end);
  void AddQuad(const Piece& piece);
  /// Into how many rows and columns the quad is cut: more than one only where the software
  /// renderer could not draw it whole.
  int CutsOf(const Piece& piece) const;
  /// Whether SDL's software renderer would draw it as a copy of a rectangle, rather than triangles.
  static bool IsCopied(const Piece& piece);
  void Flush();

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Uint32 windowId;
  bool isSoftware;
  Atlas pictureAtlas;
  Atlas glyphAtlas;
  PictureCache pictures;
  GlyphCache glyphs;

  /// After the renderer, whose context they work in.
  GlBlit glBlit{*renderer};
  PartialPresent partialPresent;
  /// Drawn since the window was last shown, where it is shown by its areas.
  std::vector<Rect> unshown;
  /// Whether the next frame is shown whole, rather than by its areas.
  bool isShownWhole = false;
  Owned<SDL_Texture, SDL_DestroyTexture> keptFrame;
  Owned<SDL_Texture, SDL_DestroyTexture> scenery;
  /// In software, where an area is drawn before it is copied into the kept frame.
  Owned<SDL_Texture, SDL_DestroyTexture> scratch;
  Vec2i keptSize{};
  /// The pieces that the scenery holds; none while it is out of date.
  std::size_t sceneryPieces = 0;
  /// Since the scenery went out of date: how many frames, and how many pieces all began with alike.
  int settledFrames = 0;
  std::size_t settledPieces = 0;
  FrameChanges changes;
  std::vector<Piece> pieces;

  // The batch: quads that follow one another with the same texture and blend.
  SDL_Texture* batchTexture = nullptr;
  Blend batchBlend = Blend::Normal;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace sous
