/*
 * Reads one mode with its count and an optional seed from the command line, then plays that count
 * in shares or hands it to MeasureBalance. ReadSoak lets through only the options that RunSoak can
 * serve, which is why RunSoak uses the result of its lookup without a null check. One Tally
 * gathers the figures of all shares. The first exception ends the run with a message and a failing
 * exit code.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>

#include "engine/core/command_line.h"
#include "engine/core/find.h"
#include "pilot/arguments.h"
#include "soak/runs.h"

namespace sous {
namespace {

constexpr Usage kUsage{.program = "soak",
                       .words = "(--games N | --frames N | --kills N | --balance N) [--seed N]",
                       .about = "Plays the real game without a window until it finds a fault."};
constexpr std::string_view kBalance = "--balance";
constexpr std::string_view kSeed = "--seed";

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

/// What the command line asks for.
struct Soak {
  std::string_view option;
  int count = 0;
  int seed = 1;
};

Soak ReadSoak(std::span<const std::string_view> words) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Soak soak;
  OptionsGiven given;
  // Words come in pairs of option and number. The size check in the body keeps this step of two
  // within the span.
  for (; !words.empty(); words = words.subspan(2)) {
    const std::string_view name = words[0];
    const bool isMode = name == kBalance || FindFirst(kModes, &Mode::option, name) != nullptr;
    if (!isMode && name != kSeed) RefuseWord(name);
    given.Take(name);
    if (words.size() < 2) throw std::invalid_argument(fmt::format("{} needs a number", name));
    if (name == kSeed) {
      soak.seed = ParseWithin(words[1], "the seed", 0, kMost);
    } else if (soak.option.empty()) {
      soak.option = name;
      soak.count = ParseWithin(words[1], "N", 1, kMost);
    } else {
      throw std::invalid_argument(fmt::format("{} and {} do not go together", soak.option, name));
    }
  }
  if (soak.option.empty()) throw std::invalid_argument("what to play is missing");
  return soak;
}

void RunMode(const Mode& mode, int count, std::uint64_t seed) {
  Tally tally;
  // Each share gets the next seed: 12 games from seed 1 become 5, 5 and 2 games with the seeds 1,
  // 2 and 3. The count left may end below zero, here at -3.
  for (int left = count; left > 0; left -= mode.share, ++seed) {
    const int share = std::min(left, mode.share);
    // Beforehand, so that even after a crash or in a hang the last such line replays the fault.
    fmt::print("soak {} {} --seed {}\n", mode.option, share, seed);
    // Without the flush the line could still sit in the buffer when a crash comes, and be lost.
    std::fflush(stdout);
    mode.run(share, seed, tally);
  }
  // Reached only when no share has thrown. The substr drops the two dashes of the option.
  fmt::print("\nNo fault in {} {}.\n", count, mode.option.substr(2));
  tally.Print();
}

void RunSoak(const Soak& soak) {
  if (soak.option == kBalance) {
    MeasureBalance(soak.count, soak.seed);
  } else {
    RunMode(*FindFirst(kModes, &Mode::option, soak.option), soak.count, soak.seed);
  }
}

}  // namespace
}  // namespace sous

int main(int argc, char** argv) {
  const auto soak = sous::ReadCommandLine(argc, argv, sous::kUsage, sous::ReadSoak);
  try {
    sous::RunSoak(soak);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
