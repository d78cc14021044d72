#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "pilot/driver.h"

namespace sous {

/// One walk through the game at one window size, leaving numbered shots in a folder. Whatever does
/// not come about throws, and so does a "Mismatch data" or an exception in the log.
class Sitting : public Driver {
 public:
  Sitting(Vec2i size, std::filesystem::path folder);

  void Await(const std::function<bool()>& condition, std::string_view what);
  /// Taps the frontmost button of that name that can be reached, once there is one.
  void Press(std::string_view button);
  /// After `delay` seconds.
  void Snap(std::string_view name, float delay = kSettleTime);
  void PressAndSnap(std::string_view button, std::string_view name);
  void CheckLog();

 private:
  static constexpr float kSettleTime = 0.6f;

  std::filesystem::path folder;
  int shotCount = 0;
};

// In this order they make one player's story.
void ShowFirstStart(Sitting& sitting);
void ShowHomeScreens(Sitting& sitting);
void ShowGames(Sitting& sitting);

/// Plays badly until the game is lost.
void PlayToLose(Sitting& sitting);

}  // namespace sous
