#pragma once

#include <string>

#include "game/play/chef/chef_character_handler.h"
#include "support/play_test.h"

namespace sous {

/// The game scene, for a player with boosters to spend.
class PowerTest : public PlayTest {
 public:
  using PlayTest::PlayTest;

  static constexpr int kStock = 5;

  /// Each booster is in stock `kStock` times. Score and gauge are at 0, whatever the first
  /// pass has cleared.
  void StartPlayingAs(CharacterType chef);

  static ChefCharacterHandler& Chef() { return *ChefCharacterHandler::Instance(); }
  static CheftPowerHandler& Gauge() { return *Chef().cheftPowerHandler; }
  static int Score();
  /// A row in the letters of `SetBoard`, all small.
  static std::string Row(int row);

  void UseBooster(BoosterType type) { Tap("btnBooster" + EnumName(type)); }
  /// Fills the gauge and taps the chef.
  void UseSkill();
  void Pick(Vec2i cell) { TapAt(ScreenPointOfCell(cell)); }
  /// Takes up the offer that a loss has brought, and returns as the revive begins.
  void WatchReviveAd();
  [[nodiscard]] bool WaitForBoardState(BoardState state);

  static bool IsAnyExecuting();
  static bool IsAnyEffectShown();
  /// Waits until no booster or skill runs, then `Settle`s. Nothing of the runs may be left.
  void FinishRuns();
};

}  // namespace sous
