/*
 * Reads a folder and perhaps one window shape from the command line, and takes the whole gallery
 * once for each shape, into a subfolder named after it. Each shape gets a Sitting of its own. The
 * three parts run in a fixed order, since each takes up the game where the one before left it. The
 * first exception from them ends the run with a message and a failing exit code.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <span>

#include <fmt/core.h>

#include "engine/core/command_line.h"
#include "engine/core/outside_text.h"
#include "gallery/sitting.h"

namespace sous {
namespace {

constexpr Usage kUsage{.program = "gallery",
                       .words = "FOLDER [WIDTHxHEIGHT]",
                       .about =
                           "Takes a shot of every screen, at four window shapes or at one of "
                           "them:\n1080x1920, 1080x2400, 1536x2048 or 1920x1080."};
constexpr std::array kSizes{Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048),
                            Vec2i(1920, 1080)};

std::string NameOf(Vec2i size) { return fmt::format("{}x{}", size.x, size.y); }

struct Shots {
  std::filesystem::path folder;
  std::vector<Vec2i> sizes;
};

Shots ReadShots(std::span<const std::string_view> words) {
  for (const std::string_view word : words) {
    // Comes before the count of words, so that an option is refused as such even when the folder
    // is missing.
    if (word.starts_with('-')) RefuseWord(word);
  }
  if (words.empty()) throw std::invalid_argument("the folder is missing");
  if (words.size() > 2) RefuseWord(words[2]);
  Shots shots{.folder = NamedPath("the folder", words[0]), .sizes = {kSizes.begin(), kSizes.end()}};
  if (words.size() == 2) {
    // Compares text, not numbers: "1080x1920" leaves one shape, while "1080X1920" leaves none and
    // is refused.
    std::erase_if(shots.sizes, [&](Vec2i size) { return NameOf(size) != words[1]; });
    if (shots.sizes.empty()) {
      throw std::invalid_argument(
          fmt::format("{} is not one of the window shapes", OutsideText(words[1])));
    }
  }
  return shots;
}

void TakeShots(const Shots& shots) {
  for (const Vec2i size : shots.sizes) {
    const std::string name = NameOf(size);
    Sitting sitting(size, shots.folder / name);
    ShowFirstStart(sitting);
    ShowHomeScreens(sitting);
    ShowGames(sitting);
    // Looks at the log once all shots of this shape are taken, so the folder is printed only if
    // the log passed.
    sitting.CheckLog();
    fmt::print("{}\n", OutsidePath(shots.folder / name));
  }
}

}  // namespace
}  // namespace sous

int main(int argc, char** argv) {
  using namespace sous;
  const Shots shots = ReadCommandLine(argc, argv, kUsage, ReadShots);
  try {
    TakeShots(shots);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
