#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <SDL_hints.h>

#include "platform/render/software_quads.h"
#include "platform/sdl.h"

namespace sous {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20U;
constexpr std::size_t kPictureBudget = 56 * kMegabyte;
constexpr std::size_t kGlyphBudget = 12 * kMegabyte;

/// As in a `DrawQuad`, with y down.
constexpr std::array kQuadCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

/// Half a second at the usual rate: a frame that began otherwise is mostly a passing moment.
constexpr int kSettlingFrames = 30;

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

/// The whole pixels that a quad with these corners can touch, with one to spare for rounding.
Rect ReachOf(const std::array<Vec2, 4>& corners) {
  Rect reach{corners[0], corners[0]};
  for (const Vec2 corner : corners)
    reach = {glm::min(reach.min, corner), glm::max(reach.max, corner)};
  return {glm::floor(reach.min) - 1.0f, glm::ceil(reach.max) + 1.0f};
}

/// SDL takes an empty rectangle to mean no clipping at all.
SDL_Rect ToSdl(const Rect& area) {
  if (area.IsEmpty()) return {-1, -1, 1, 1};
  const Vec2i min = area.min;
  const Vec2i size = Vec2i(area.max) - min;
  return {min.x, min.y, size.x, size.y};
}

}  // namespace

Renderer::Renderer(SDL_Window& window, const AssetLibrary& assets)
    : renderer(CreateRenderer(window)),
      windowId(SDL_GetWindowID(&window)),
      isSoftware(DrawsInSoftware(*renderer)),
      pictureAtlas(*renderer, kPictureBudget),
      glyphAtlas(*renderer, kGlyphBudget),
      pictures(pictureAtlas, assets),
      glyphs(glyphAtlas),
      partialPresent(window, *renderer) {}

Vec2i Renderer::Size() const {
  Vec2i size{};
  SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

void Renderer::Draw(const DrawList& list) {
  const Vec2i size = Size();
  KeepFrameOf(size);
  std::vector<Stroke> strokes;
  strokes.reserve(list.size());
  pieces.clear();
  Rect clip{{}, Vec2(size)};
  const auto add = [&](const auto& part) {
    Piece& piece = pieces.emplace_back(Place(part));
    piece.clip = clip;
    piece.reach = ReachOf(piece.corners).Intersect(clip);
    strokes.push_back({part, clip, piece.reach});
  };
  for (const auto& item : list) {
    if (const auto* quad = std::get_if<DrawQuad>(&item)) {
      add(*quad);
    } else if (const auto* glyph = std::get_if<DrawGlyph>(&item)) {
      add(*glyph);
    } else {
      const Rect& area = std::get<DrawClip>(item).area;
      clip = {NearestPixel(area.min), NearestPixel(area.max)};
    }
  }

  const std::vector<Rect> areas = changes.Next(std::move(strokes), size);
  KeepScenery(size);
  Paint(areas);
  CopyToWindow(areas);
  pictureAtlas.EndFrame();
  glyphAtlas.EndFrame();
}

void Renderer::CopyToWindow(const std::vector<Rect>& areas) {
  const Rect screen{{}, Vec2(keptSize)};
  const bool isWhole = std::exchange(isShownWhole, false);
  // Shown by its areas, the window takes them from the kept frame when it is shown.
  if (partialPresent.IsOn()) {
    if (isWhole) {
      unshown.push_back(screen);
    } else {
      unshown.insert(unshown.end(), areas.begin(), areas.end());
    }
    return;
  }
  // A swap shows all of the window's buffer, which holds nothing that can be counted on.
  SDL_SetRenderTarget(renderer.get(), nullptr);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  if (!glBlit.ToWindow(*keptFrame, keptSize, std::array{screen})) {
    const SDL_Rect whole = ToSdl(screen);
    SDL_RenderCopy(renderer.get(), keptFrame.get(), &whole, &whole);
  }
}

void Renderer::Present() {
  if (!partialPresent.IsOn()) {
    SDL_RenderPresent(renderer.get());
    return;
  }
  if (keptFrame) partialPresent.Show(*keptFrame, keptSize, unshown);
  unshown.clear();
}

SDL_Texture* Renderer::ReadTarget() const {
  return partialPresent.IsOn() ? keptFrame.get() : nullptr;
}

Bitmap Renderer::ReadPixels() const {
  Bitmap bitmap(ReadTarget() ? keptSize : Size());
  SDL_SetRenderTarget(renderer.get(), ReadTarget());
  const int read = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                        bitmap.Data(), bitmap.Pitch());
  SDL_SetRenderTarget(renderer.get(), nullptr);
  if (read != 0) ThrowSdlError("the frame cannot be read");
  return bitmap;
}

void Renderer::Handle(const SDL_Event& event) {
  if (event.type == SDL_RENDER_DEVICE_RESET) ForgetTextures();
  // The kept frame is a target, whose pixels the system may throw away alone.
  if (event.type == SDL_RENDER_TARGETS_RESET) RedrawWhole();
  // As when it was covered, or shown again: what the window held is gone.
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED &&
      event.window.windowID == windowId) {
    ShowWhole();
  }
}

void Renderer::ForgetTextures() {
  pictureAtlas.Clear();
  glyphAtlas.Clear();
  glBlit.Forget();
  keptFrame.reset();
  scenery.reset();
  scratch.reset();
}

Renderer::Piece Renderer::Place(const DrawQuad& quad) {
  const auto [texture, area, scale] =
      quad.picture ? pictures.Get(*quad.picture, quad.density) : PictureCache::Copy{};
  std::array corners = quad.corners;
  // Drawn at its baked size, a picture is sharp only while its pixels meet the screen's. In
  // software, places and sizes are cut to whole pixels separately, which would open seams.
  if ((isSoftware || std::abs(quad.density - scale) < kRoundingError) && IsUpright(corners)) {
    for (Vec2& corner : corners) corner = NearestPixel(corner);
  }
  return {.texture = texture,
          .blend = quad.blend,
          .corners = corners,
          .colors = quad.colors,
          .area = {area.At(quad.source.min), area.At(quad.source.max)}};
}

Renderer::Piece Renderer::Place(const DrawGlyph& glyph) {
  const auto [texture, area, bounds] = glyphs.Get(glyph);
  std::array corners = kQuadCorners;
  for (Vec2& corner : corners) corner = Apply(glyph.transform, bounds.At(corner) * Vec2(1, -1));
  return {.texture = texture,
          .blend = Blend::Normal,
          .corners = corners,
          .colors = {glyph.color, glyph.color, glyph.color, glyph.color},
          .area = area};
}

void Renderer::RedrawWhole() {
  changes.Forget();
  sceneryPieces = 0;
  settledFrames = 0;
}

void Renderer::KeepFrameOf(Vec2i size) {
  if (keptFrame && keptSize == size) return;
  const auto makeTarget = [&] {
    SDL_Texture* texture = Require(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                                   "no frame can be kept");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
  };
  glBlit.Forget();
  keptFrame.reset(makeTarget());
  scenery.reset(makeTarget());
  if (isSoftware) scratch.reset(makeTarget());
  keptSize = size;
  RedrawWhole();
  // Areas of the old size would reach beyond the new frame.
  unshown.clear();
  ShowWhole();
}

void Renderer::KeepScenery(Vec2i size) {
  const std::size_t sameStart = changes.SameStart();
  if (sceneryPieces > 0 && sameStart >= sceneryPieces) return;
  sceneryPieces = 0;
  settledPieces = settledFrames > 0 ? std::min(settledPieces, sameStart) : sameStart;
  if (settledPieces == 0) {
    settledFrames = 0;
    return;
  }
  if (++settledFrames < kSettlingFrames) return;
  SDL_SetRenderTarget(renderer.get(), scenery.get());
  const Rect screen{{}, Vec2(size)};
  const SDL_Rect whole = ToSdl(screen);
  SDL_RenderSetClipRect(renderer.get(), &whole);
  FillBlack(whole);
  PaintPieces(screen, 0, settledPieces);
  sceneryPieces = settledPieces;
  settledFrames = 0;
}

void Renderer::Paint(const std::vector<Rect>& areas) {
  // SDL's software renderer stretches a copy otherwise where a clip cuts it. There an area is drawn
  // beside the kept frame, where no such copy need be cut by it, and then copied in.
  const auto targetOf = [&](const Rect& area) {
    return isSoftware && area != Rect{{}, Vec2(keptSize)} ? scratch.get() : keptFrame.get();
  };
  // Those in the kept frame are laid first: GL waits for what it was given to be drawn before each
  // copy of memory. One drawn apart is laid just before it, for what the last one spilt there.
  for (const Rect& area : areas) {
    if (targetOf(area) == keptFrame.get()) Underlay(area, *keptFrame);
  }
  for (const Rect& area : areas) {
    SDL_Texture* target = targetOf(area);
    if (target != keptFrame.get()) Underlay(area, *target);
    SDL_SetRenderTarget(renderer.get(), target);
    const SDL_Rect whole = ToSdl(area);
    SDL_RenderSetClipRect(renderer.get(), &whole);
    PaintPieces(area, sceneryPieces, pieces.size());
    if (target == keptFrame.get()) continue;
    SDL_SetRenderTarget(renderer.get(), keptFrame.get());
    SDL_RenderSetClipRect(renderer.get(), &whole);
    SDL_RenderCopy(renderer.get(), target, &whole, &whole);
  }
}

void Renderer::Underlay(const Rect& area, SDL_Texture& target) {
  SDL_SetRenderTarget(renderer.get(), &target);
  const SDL_Rect whole = ToSdl(area);
  SDL_RenderSetClipRect(renderer.get(), &whole);
  if (sceneryPieces == 0) {
    FillBlack(whole);
  } else if (!glBlit.Between(*scenery, target, area)) {
    SDL_RenderCopy(renderer.get(), scenery.get(), &whole, &whole);
  }
}

void Renderer::FillBlack(const SDL_Rect& area) {
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer.get(), &area);
}

void Renderer::PaintPieces(const Rect& area, std::size_t first, std::size_t end) {
  const Rect screen{{}, Vec2(keptSize)};
  std::optional<Rect> activeClip;
  for (std::size_t i = first; i < end; ++i) {
    const Piece& piece = pieces[i];
    if (piece.reach.Intersect(area).IsEmpty()) continue;
    // Cut as when the frame is drawn whole wherever another cut would change its pixels.
    const Rect clip = piece.clip.Intersect(isSoftware && IsCopied(piece) ? screen : area);
    if (activeClip != clip) {
      Flush();
      activeClip = clip;
      const SDL_Rect sdlClip = ToSdl(clip);
      SDL_RenderSetClipRect(renderer.get(), &sdlClip);
    }
    AddQuad(piece);
  }
  Flush();
}

void Renderer::AddQuad(const Piece& piece) {
  if (piece.texture != batchTexture || piece.blend != batchBlend) Flush();
  batchTexture = piece.texture;
  batchBlend = piece.blend;
  const int cuts = CutsOf(piece);
  const float side = 1.0f / static_cast<float>(cuts);
  for (int row = 0; row < cuts; ++row) {
    for (int column = 0; column < cuts; ++column) {
      for (const int corner : kQuadTriangles) {
        indices.push_back(static_cast<int>(vertices.size()) + corner);
      }
      for (const Vec2 corner : kQuadCorners) {
        // Whole at the quad's corners, so that a quad in one piece keeps them exactly.
        const Vec2 at = (Vec2(column, row) + corner) * side;
        const Vec2 point = glm::mix(glm::mix(piece.corners[0], piece.corners[1], at.x),
                                    glm::mix(piece.corners[3], piece.corners[2], at.x), at.y);
        const Color color = Mix(Mix(piece.colors[0], piece.colors[1], at.x),
                                Mix(piece.colors[3], piece.colors[2], at.x), at.y);
        const Vec2 texel = piece.area.At(at);
        vertices.push_back({{point.x, point.y}, ToSdl(color), {texel.x, texel.y}});
      }
    }
  }
}

int Renderer::CutsOf(const Piece& piece) const {
  if (!isSoftware || !piece.texture || IsCopied(piece)) return 1;
  Vec2i textureSize{};
  SDL_QueryTexture(piece.texture, nullptr, nullptr, &textureSize.x, &textureSize.y);
  return SoftwareCuts(piece.corners, glm::max(piece.area.min, piece.area.max) * Vec2(textureSize));
}

bool Renderer::IsCopied(const Piece& piece) {
  std::array<SDL_Color, 4> colors{};
  std::ranges::transform(piece.colors, colors.begin(), [](Color color) { return ToSdl(color); });
  return IsCopiedInSoftware(piece.corners, colors);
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
