#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/find.h"
#include "pilot/arguments.h"
#include "soak/runs.h"

namespace sous {
namespace {

constexpr const char* kUsage =
    "usage: soak (--games N | --frames N | --kills N | --balance N) [--seed N]";

struct Mode {
  std::string_view option;
  /// How much of it one installation gets, which keeps the replay of a fault short.
  int share;
  void (*run)(int count, std::uint64_t seed, Tally& tally);
};

constexpr auto kModes = std::to_array<Mode>({
    {"--games", 5, SoakGames},
    {"--frames", 20'000, SoakFrames},
    {"--kills", 20, SoakKills},
});

void RunMode(const Mode& mode, int count, std::uint64_t seed) {
  Tally tally;
  for (int left = count; left > 0; left -= mode.share, ++seed) {
    const int share = std::min(left, mode.share);
    // Beforehand, so that even after a crash or in a hang the last such line replays the fault.
    fmt::print("soak {} {} --seed {}\n", mode.option, share, seed);
    std::fflush(stdout);
    mode.run(share, seed, tally);
  }
  fmt::print("\nNo fault in {} {}.\n", count, mode.option.substr(2));
  tally.Print();
}

void RunSoak(std::span<const std::string_view> words) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const bool hasSeed = words.size() == 4 && words[2] == "--seed";
  if (words.size() != 2 && !hasSeed) throw std::invalid_argument(kUsage);
  const int count = ParseWithin(words[1], "N", 1, kMost);
  const int seed = hasSeed ? ParseWithin(words[3], "the seed", 0, kMost) : 1;

  if (words[0] == "--balance") {
    MeasureBalance(count, seed);
  } else if (const Mode* mode = FindFirst(kModes, &Mode::option, words[0])) {
    RunMode(*mode, count, seed);
  } else {
    throw std::invalid_argument(kUsage);
  }
}

}  // namespace
}  // namespace sous

int main(int argc, char** argv) {
  try {
    sous::RunSoak(std::vector<std::string_view>(argv + 1, argv + argc));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
