/*
 * Converts pictures between PNG files and rows of four-byte RGBA pixels, and recolours or pads
 * their edges. Loading and saving both go through OpenRegularFile and libpng's simplified API, and
 * turn a fault from either into an exception that names the file. Bleed works in place, while
 * Extruded returns a new bitmap.
 */
#include "platform/assets/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <png.h>

#include "engine/core/errors.h"
#include "engine/core/outside_text.h"
#include "platform/assets/files.h"
#include "platform/owned.h"

namespace sous {
namespace {

constexpr png_uint_32 kLongestSide = 16384;

}  // namespace

// The member size is initialised before pixels, being declared first, so Index can already use the
// width: for 4 x 3, Index(0, 3) gives 12 pixels.
Bitmap::Bitmap(Vec2i size, Pixel fill) : size(size), pixels(Index(0, size.y), fill) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const Owned<png_image, png_image_free> reading(&image);
  const auto unusable = [&file](std::string_view reason) {
    return FatalError(fmt::format("the picture {} is unusable: {}", OutsidePath(file), reason));
  };
  const RegularFile input = OpenRegularFile(file, FileUse::Read);
  if (!input) throw unusable(input.fault);
  if (!png_image_begin_read_from_stdio(&image, input.stream.get())) throw unusable(image.message);
  // Only the header has been read here, so an oversized picture is refused before memory for its
  // pixels is taken.
  if (std::max(image.width, image.height) > kLongestSide) {
    throw unusable(fmt::format("it is {} x {} pixels, more than {} a side", image.width,
                               image.height, kLongestSide));
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(Vec2i(image.width, image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr)) {
    throw unusable(image.message);
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.x),
                  .height = static_cast<png_uint_32>(size.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  const auto unwritable = [&file](std::string_view reason) {
    return std::runtime_error(fmt::format("{} cannot be written: {}", OutsidePath(file), reason));
  };
  const RegularFile output = OpenRegularFile(file, FileUse::Write);
  if (!output) throw unwritable(output.fault);
  if (!png_image_write_to_stdio(&image, output.stream.get(), 0, Data(), 0, nullptr)) {
    throw unwritable(OutsideText(image.message));
  }
  // The stream buffers its writes, so a full disk may first show here; the close by its owner
  // would report nothing.
  if (std::fflush(output.stream.get()) != 0) {
    throw unwritable(SystemFault());
  }
}

void Bitmap::Bleed() {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (At(x, y).a > 0) continue;
      Pixel strongest;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size.y - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size.x - 1); ++column) {
          if (At(column, row).a > strongest.a) strongest = At(column, row);
        }
      }
      // Alpha stays 0, so a pixel filled here is never a source for a later one, and colour
      // spreads by one pixel only. Without a visible neighbour the pixel becomes all zeros.
      At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

Bitmap Bitmap::Extruded() const {
  Bitmap result(size + 2);
  for (int y = 0; y < result.size.y; ++y) {
    // Clamping repeats the first and last row: with a height of 2, the rows 0 to 3 copy 0, 0, 1,
    // 1.
    const int row = std::clamp(y - 1, 0, size.y - 1);
    result.At(0, y) = At(0, row);
    std::copy_n(&At(0, row), size.x, &result.At(1, y));
    result.At(size.x + 1, y) = At(size.x - 1, row);
  }
  return result;
}

}  // namespace sous
