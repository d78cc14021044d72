#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "bench/measures.h"
#include "bench/table.h"
#include "bench/timing.h"
#include "game/records/db_controller.h"
#include "pilot/driver.h"
#include "pilot/running_game.h"
#include "platform/net/http_remote_config.h"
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
/// As many as fill an answer of nearly the largest size that is taken.
constexpr int kManyMembers = 96'000;
/// Of the values of the many members, which take one or two digits.
constexpr int kValuesBelow = 100;
/// Paced frames after a look for changes has been answered, for the answer to be taken in.
constexpr int kFramesAfterAnswer = static_cast<int>(Driver::kFramesPerSecond);

std::string Answer(int limit, int members = 0) {
  std::string answer = "{";
  for (int member = 0; member < members; ++member) {
    answer += fmt::format(R"("{:05}":{},)", member, member % kValuesBelow);
  }
  return answer + fmt::format(R"("BoosterLimitConfig": {{"LimitBoosterUsed": {}}}}})", limit);
}

void Serve(LoopbackServer& server, int limit) { server.Serve(Answer(limit)); }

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
    return RunUntil([limit] { return RemoteRecord().LimitBoosterUsed == limit; });
  }
  /// Runs frames until the server has been asked once more and a while after, and gives their
  /// times.
  std::vector<Timing> RunOverALook(const LoopbackServer& server) {
    const int asked = server.RequestCount();
    std::vector<Timing> frames = RunUntil([&] { return server.RequestCount() > asked; });
    int after = 0;
    const std::vector<Timing> rest = RunUntil([&] { return ++after > kFramesAfterAnswer; });
    frames.insert(frames.end(), rest.begin(), rest.end());
    return frames;
  }

 private:
  std::vector<Timing> RunUntil(const std::function<bool()>& done) {
    std::vector<Timing> frames;
    auto next = std::chrono::steady_clock::now();
    for (int left = kPatientFrames; !done(); --left) {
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

  Driver driver;
};

Timing Slowest(const std::vector<Timing>& frames) { return Percentile(frames, 100); }

void PrintLargeAnswer(const char* when, const std::vector<Timing>& frames, std::size_t size) {
  const Timing median = Median(frames);
  const Timing slowest = Slowest(frames);
  Print({fmt::format("The slowest frame as a 1 MB answer arrives {}", when),
         slowest.real - median.real, " ms over the median", AtMost, 4,
         fmt::format("{} bytes of {} members, {} frames without drawing; the median {}, the "
                     "slowest {}",
                     size, kManyMembers, frames.size(), median.Describe(), slowest.Describe())});
}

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
    slowest = std::max(slowest, Slowest(during),
                       [](const Timing& a, const Timing& b) { return a.real < b.real; });
  }
  const Timing median = Median(frames);
  Print({"The slowest frame during an https fetch", slowest.real - median.real,
         " ms over the median", AtMost, 4,
         fmt::format("{} fetches from loopback, {} frames without drawing; the median {}, the "
                     "slowest {}",
                     kFetches, frames.size(), median.Describe(), slowest.Describe())});

  const std::string large = Answer(++limit, kManyMembers);
  server.Serve(large);
  game.Skip(HttpRemoteConfigService::kUpdateInterval - kLeadTime);
  PrintLargeAnswer("first", game.RunUntilLimit(limit), large.size());
  game.Skip(HttpRemoteConfigService::kUpdateInterval - kLeadTime);
  PrintLargeAnswer("again, unchanged", game.RunOverALook(server), large.size());
}

}  // namespace sous
