#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/admob_service.h"
#include "support/game_test.h"

namespace sous {

/// The game's services in scenes that are empty but for the break popup.
class AdsTest : public GameTest {
 public:
  using Condition = HouseAdvertising::Condition;
  using Names = std::vector<std::string>;

  /// Leaves the app in its first scene, a second before the services start.
  void Boot(const GameOptions& options = {});
  /// Lets the services start, enters the game scene, and forgets the events so far.
  void EnterGame();
  void BootIntoGame(const GameOptions& options = {});
  void LoadScene(std::string name);

  static AdmobService& Service();
  /// A callback that adds its name to `answers`.
  Action Answer(std::string name);
  /// As "name=value", those that are not about the banner since the last call.
  Names TakeEvents();

  static bool PosterIsUp();
  static bool BannerIsUp();
  /// Sits through the advertisement that is on its way, and closes it.
  void WatchAd();
  /// Starts a tutorial that runs until `EndTutorial`.
  static void BeginTutorial();
  static void EndTutorial();

  Names answers;
};

}  // namespace sous
