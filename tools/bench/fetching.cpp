#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "bench/measures.h"
#include "bench/table.h"
#include "bench/timing.h"
#include "game/records/db_controller.h"
#include "pilot/driver.h"
#include "pilot/running_game.h"
#include "platform/http_remote_config.h"
#include "sandbox/loopback_server.h"

namespace sous {
namespace {

using enum Row::Bound;

constexpr int kFetches = 5;
/// Paced frames from this long before a look for changes is due, so that the frame that starts it
/// is among them.
constexpr float kLeadTime = 2;
/// In paced frames, for the fetch at the start and for each look for changes.
constexpr float kPatience = 10;
constexpr int kPatientFrames = static_cast<int>(kPatience * Driver::kFramesPerSecond);

void Serve(LoopbackServer& server, int limit) {
  server.Serve(fmt::format(R"({{"BoosterLimitConfig": {{"LimitBoosterUsed": {}}}}})", limit));
}

/// The game, told the time of each frame, at the pace of a player's screen.
class PacedGame {
 public:
  explicit PacedGame(LoopbackServer& server) : driver({.httpPace = CurlHttp::Pace::RealTime}) {
    driver.StartGame(
        {.remoteConfigUrl = server.Url(), .remoteConfigCaFile = server.CaFile().string()});
    SkipTutorials();
  }

  /// As fast as it goes, unwatched.
  void Skip(float seconds) { driver.Wait(seconds); }
  /// Runs frames until the remote limit is that, and gives their times.
  std::vector<Timing> RunUntilLimit(int limit) {
    std::vector<Timing> frames;
    auto next = std::chrono::steady_clock::now();
    for (int left = kPatientFrames; RemoteRecord().LimitBoosterUsed != limit; --left) {
      if (left <= 0) throw std::runtime_error("The remote values never came");
      const Timing began = Timing::Now();
      driver.Frames();
      frames.push_back(Timing::Now() - began);
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<float>(Driver::kFrameSeconds));
      std::this_thread::sleep_until(next);
    }
    return frames;
  }

 private:
  Driver driver;
};

}  // namespace

void MeasureFetching() {
  LoopbackServer server(LoopbackServer::Scheme::Https);
  int limit = 1;
  Serve(server, limit);
  PacedGame game(server);
  // Each look for changes is due a minute after the last fetch began, which is soon before its end.
  game.RunUntilLimit(limit);

  std::vector<Timing> frames;
  Timing slowest;
  for (int fetch = 0; fetch < kFetches; ++fetch) {
    Serve(server, ++limit);
    game.Skip(HttpRemoteConfigService::kUpdateInterval - kLeadTime);
    const std::vector<Timing> during = game.RunUntilLimit(limit);
    frames.insert(frames.end(), during.begin(), during.end());
    slowest = std::max(slowest, Percentile(during, 100),
                       [](const Timing& a, const Timing& b) { return a.real < b.real; });
  }
  const Timing median = Median(frames);
  Print({"The slowest frame during an https fetch", slowest.real - median.real,
         " ms over the median", AtMost, 4,
         fmt::format("{} fetches from loopback, {} frames without drawing; the median {}, the "
                     "slowest {}",
                     kFetches, frames.size(), median.Describe(), slowest.Describe())});
}

}  // namespace sous
