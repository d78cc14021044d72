#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_hints.h>

#include "platform/sdl.h"

namespace sous {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20U;
constexpr std::size_t kPictureBudget = 56 * kMegabyte;
constexpr std::size_t kGlyphBudget = 12 * kMegabyte;

/// As in a `DrawQuad`, with y down.
constexpr std::array kQuadCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

/// How far two measures may differ by rounding alone.
constexpr float kRoundingError = 1e-3f;

SDL_Renderer* CreateRenderer(SDL_Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
  return Require(renderer, "nothing can be drawn");
}

bool DrawsInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color ToSdl(Color color) {
  const auto byte = [](float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * SDL_ALPHA_OPAQUE));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Layouts often land exactly between two pixels; all such points must go the same way.
Vec2 NearestPixel(Vec2 point) { return glm::floor(point + 0.5f + (10 * kRoundingError)); }

bool IsUpright(const std::array<Vec2, 4>& corners) {
  return corners[0].y == corners[1].y && corners[0].x == corners[3].x;
}

}  // namespace

Renderer::Renderer(SDL_Window& window, const AssetLibrary& assets)
    : renderer(CreateRenderer(window)),
      isSoftware(DrawsInSoftware(*renderer)),
      pictureAtlas(*renderer, kPictureBudget),
      glyphAtlas(*renderer, kGlyphBudget),
      pictures(pictureAtlas, assets),
      glyphs(glyphAtlas) {}

Vec2i Renderer::Size() const {
  Vec2i size{};
  SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

void Renderer::Draw(const DrawList& list) {
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer.get());
  for (const auto& item : list) std::visit([this](const auto& part) { Add(part); }, item);
  Flush();
  pictureAtlas.EndFrame();
  glyphAtlas.EndFrame();
}

Bitmap Renderer::ReadPixels() const {
  Bitmap bitmap(Size());
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Data(),
                           bitmap.Pitch()) != 0) {
    ThrowSdlError("the frame cannot be read");
  }
  return bitmap;
}

void Renderer::ForgetTextures() {
  pictureAtlas.Clear();
  glyphAtlas.Clear();
}

void Renderer::Add(const DrawQuad& quad) {
  const auto [texture, area, scale] =
      quad.picture ? pictures.Get(*quad.picture, quad.density) : PictureCache::Copy{};
  std::array corners = quad.corners;
  // Drawn at its baked size, a picture is sharp only while its pixels meet the screen's. In
  // software, places and sizes are cut to whole pixels separately, which would open seams.
  if ((isSoftware || std::abs(quad.density - scale) < kRoundingError) && IsUpright(corners)) {
    for (Vec2& corner : corners) corner = NearestPixel(corner);
  }
  AddQuad(texture, quad.blend, corners, quad.colors,
          {area.At(quad.source.min), area.At(quad.source.max)});
}

void Renderer::Add(const DrawGlyph& glyph) {
  const auto [texture, area, bounds] = glyphs.Get(glyph);
  std::array corners = kQuadCorners;
  for (Vec2& corner : corners) corner = Apply(glyph.transform, bounds.At(corner) * Vec2(1, -1));
  AddQuad(texture, Blend::Normal, corners, {glyph.color, glyph.color, glyph.color, glyph.color},
          area);
}

void Renderer::Add(const DrawClip& clip) {
  Flush();
  const Vec2i min = NearestPixel(clip.area.min);
  const Vec2i size = Vec2i(NearestPixel(clip.area.max)) - min;
  // SDL takes an empty rectangle to mean no clipping at all.
  const SDL_Rect area =
      size.x > 0 && size.y > 0 ? SDL_Rect{min.x, min.y, size.x, size.y} : SDL_Rect{-1, -1, 1, 1};
  SDL_RenderSetClipRect(renderer.get(), &area);
}

void Renderer::AddQuad(SDL_Texture* texture, Blend blend, const std::array<Vec2, 4>& corners,
                       const std::array<Color, 4>& colors, const Rect& area) {
  if (texture != batchTexture || blend != batchBlend) Flush();
  batchTexture = texture;
  batchBlend = blend;
  for (const int corner : kQuadTriangles) {
    indices.push_back(static_cast<int>(vertices.size()) + corner);
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 texel = area.At(kQuadCorners[i]);
    vertices.push_back({{corners[i].x, corners[i].y}, ToSdl(colors[i]), {texel.x, texel.y}});
  }
}

void Renderer::Flush() {
  if (vertices.empty()) return;
  const auto mode = batchBlend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (batchTexture) {
    SDL_SetTextureBlendMode(batchTexture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer.get(), mode);
  }
  SDL_RenderGeometry(renderer.get(), batchTexture, vertices.data(),
                     static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  vertices.clear();
  indices.clear();
}

}  // namespace sous
