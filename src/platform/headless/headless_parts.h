#pragma once

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/device.h"
#include "platform/assets/folder_content.h"

namespace sous {

/// A calendar that moves with the frames.
class VirtualClock final : public Clock, public Polled {
 public:
  explicit VirtualClock(DateTime utc) : start(utc) {}

  DateTime UtcNow() const override { return start + floor<std::chrono::seconds>(elapsed); }
  DateTime LocalNow() const override { return UtcNow() + utcOffset; }
  void Poll(float seconds) override { elapsed += std::chrono::duration<double>(seconds); }

  void SetUtc(DateTime utc) {
    start = utc;
    elapsed = {};
  }

  std::chrono::seconds utcOffset{};

 private:
  DateTime start;
  std::chrono::duration<double> elapsed{};
};

class SeededEntropy final : public Entropy {
 public:
  explicit SeededEntropy(std::uint64_t seed) : generator(seed) {}

  std::uint64_t NextSeed() override { return generator(); }
  /// Holds for the next app that starts.
  void Seed(std::uint64_t seed) { generator.seed(seed); }

 private:
  std::mt19937_64 generator;
};

class ScriptedInput final : public Input {
 public:
  std::vector<InputEvent> TakeEvents() override { return std::exchange(events, {}); }
  void Push(const InputEvent& event) { events.push_back(event); }

 private:
  std::vector<InputEvent> events;
};

class CountingHaptics final : public Haptics {
 public:
  void HeavyImpact() override { ++impacts; }

  int impacts = 0;
};

class CapturedLog final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void Write(LogLevel level, std::string_view line) override;
  /// The lines of at least that level since the last call, which forgets all others too.
  std::vector<std::string> Take(LogLevel atLeast = LogLevel::Info);

  std::vector<Line> lines;
  /// The text of each exception that was logged. `Take` leaves these.
  std::vector<std::string> exceptions;
};

/// The shipped files, some of which a test may replace.
class ReplaceableContent final : public FolderContent {
 public:
  /// By path; no text makes the file missing.
  using Replacements = std::map<std::string, std::optional<std::string>, std::less<>>;

  using FolderContent::FolderContent;

  std::optional<std::string> Read(std::string_view path) const override;
  std::optional<std::string> ReadFromApplicationFolder(std::string_view path) const override;

  Replacements files;
  Replacements applicationFiles;
};

}  // namespace sous
