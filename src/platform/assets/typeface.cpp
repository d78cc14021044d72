/*
 * Measures and draws single characters of a font held in memory. The constructor reads the file
 * once and gives the same bytes to FreeType and HarfBuzz. Advance and Kerning shape one or two
 * characters through HarfBuzz and cache the widths, in units of the font size; Rasterize draws
 * through FreeType at a pixel size and caches nothing.
 */
#include "platform/assets/typeface.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <harfbuzz/hb.h>

#include "engine/core/errors.h"
#include "engine/core/outside_text.h"
#include "platform/assets/files.h"
#include "platform/owned.h"

namespace sous {
namespace {

/// FreeType measures in this many parts of a pixel.
constexpr float kSubpixels = 64;

/// The engine sets one character at a time, so no two may be joined into one glyph.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};

GlyphImage ImageOf(const FT_GlyphSlotRec& rendered) {
  const FT_Bitmap& coverage = rendered.bitmap;
  const Vec2i size(coverage.width, coverage.rows);
  // The clear border adds a pixel on each side, hence the - 1. FreeType counts bitmap_top upwards
  // from the baseline, so it is negated: a left of 2 and a top of 20 give the offset (1, -21).
  GlyphImage image{Bitmap(size + 2, GlyphImage::kClear),
                   Vec2i(rendered.bitmap_left, -rendered.bitmap_top) - 1};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Source rows may be padded, so they are stepped by pitch and not by width.
      image.bitmap.At(x + 1, y + 1).a = coverage.buffer[(y * coverage.pitch) + x];
    }
  }
  return image;
}

}  // namespace

/// FreeType draws the glyphs; HarfBuzz measures, since only it reads the kerning of such fonts.
struct Typeface::Face {
  /// In units of the font size.
  float Width(std::span<const std::uint32_t> text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), text.data(), length, 0, length);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), &kNoLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // The shaper keeps its default scale, the units of the em, so the advances add up in font
    // units.
    int width = 0;
    for (const auto& position : std::span(positions, count)) width += position.x_advance;
    return InEms(width);
  }

  float InEms(FT_Pos units) const {
    return static_cast<float>(units) / static_cast<float>(outlines->units_per_EM);
  }

  // FreeType and HarfBuzz read these bytes without copying them. Members are destroyed in reverse
  // order, so the bytes must stay first, and the library before its face.
  std::string bytes;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
  const auto check = [&file](FT_Error error) {
    if (error) throw FatalError(fmt::format("the font {} is missing or broken", OutsidePath(file)));
  };
  std::string unreadable;
  face->bytes = ReadFile(file, unreadable).value_or("");
  if (!unreadable.empty()) {
    throw FatalError(fmt::format("the font {} is unusable: {}", OutsidePath(file), unreadable));
  }

  FT_Library library = nullptr;
  check(FT_Init_FreeType(&library));
  face->library.reset(library);
  FT_Face outlines = nullptr;
  check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           std::ssize(face->bytes), 0, &outlines));
  face->outlines.reset(outlines);

  // FT_LOAD_NO_SCALE gives font units and needs no size to be set yet. A bearing of 1400 in an em
  // of 2000 gives 0.7.
  check(FT_Load_Char(outlines, 'H', FT_LOAD_NO_SCALE));
  capHeight = face->InEms(outlines->glyph->metrics.horiBearingY);

  // The shaper holds its own reference to the face and, through it, to the blob, so these locals
  // may go.
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
      face->bytes.data(), face->bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  face->shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) const {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) entry->second = face->Width(std::array<std::uint32_t, 1>{character});
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
  // Both characters fit into one key: 'A' and 'V' give 0x4100000056.
  const auto [entry, isNew] = kernings.try_emplace((std::uint64_t{left} << 32U) | right);
  if (isNew) {
    // A pair 1.2 wide with advances of 0.7 and 0.6 kerns by -0.1.
    entry->second =
        face->Width(std::array<std::uint32_t, 2>{left, right}) - Advance(left) - Advance(right);
  }
  return entry->second;
}

GlyphImage Typeface::Rasterize(char32_t character, float size) const {
  FT_Face outlines = face->outlines.get();
  // The size goes in as 64ths, so 24.5 becomes 1568. A resolution of zero means 72 dpi, where a
  // point is one pixel.
  if (FT_Set_Char_Size(outlines, 0, std::lround(size * kSubpixels), 0, 0) ||
      FT_Load_Char(outlines, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    throw FatalError(fmt::format("a font is broken at U+{:04X}", std::uint32_t{character}));
  }
  return ImageOf(*outlines->glyph);
}

}  // namespace sous
