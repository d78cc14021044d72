#include <array>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "gallery/sitting.h"

/// gallery FOLDER [WIDTHxHEIGHT]: a shot of every screen, at four window shapes or at one of them.
int main(int argc, char** argv) {
  using namespace sous;
  constexpr std::array kSizes{Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048),
                              Vec2i(1920, 1080)};
  try {
    if (argc < 2 || argc > 3) throw std::invalid_argument("usage: gallery FOLDER [WIDTHxHEIGHT]");
    for (const Vec2i size : kSizes) {
      const std::string name = fmt::format("{}x{}", size.x, size.y);
      if (argc == 3 && name != argv[2]) continue;
      Sitting sitting(size, std::filesystem::path(argv[1]) / name);
      ShowFirstStart(sitting);
      ShowHomeScreens(sitting);
      ShowGames(sitting);
      sitting.CheckLog();
      fmt::print("{}/{}\n", argv[1], name);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
