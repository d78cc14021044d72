#pragma once

#include <filesystem>
#include <memory>

#include <spdlog/fwd.h>

#include "engine/device/device.h"

namespace sous {

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
};

class SystemEntropy final : public Entropy {
 public:
  std::uint64_t NextSeed() override;
};

/// Writes to the standard error stream.
class ConsoleLog final : public LogSink {
 public:
  ConsoleLog();
  void Write(LogLevel level, std::string_view line) override;

 private:
  std::shared_ptr<spdlog::logger> logger;
};

/// Where the player's save is kept.
std::filesystem::path UserDataFolder();

}  // namespace sous
