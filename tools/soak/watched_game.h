#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "pilot/driver.h"
#include "soak/holdings.h"

namespace sous {

/// What any number of runs have done and seen.
struct Tally {
  std::int64_t frames = 0;
  /// A revived game is lost twice.
  int losses = 0;
  int purchases = 0;
  int starts = 0;
  std::set<std::string> scenes;
  std::set<std::string> popups;
  std::set<std::string> turns;
  std::set<int> tutorials;
  /// Those that stop nothing.
  std::set<std::string> warnings;

  void Print() const;
};

/// The real game, looked over after every frame. Whichever call runs the frame throws on a logged
/// exception, a missing table entry, a damaged record, a negative balance, a price paid for
/// nothing, an unsound board, or when the player has had nothing to do for too long.
class WatchedGame : public Driver {
 public:
  static constexpr float kLongestWait = 30;

  WatchedGame(const HeadlessOptions& options, Tally& tally);

  /// Quits first when the game is running.
  void Launch();
  /// The same, for a player who is past the tutorials, up to the home scene.
  void LaunchAtHome();
  void Quit();

  /// Taps the button of that name if a press would reach it.
  bool TryTap(std::string_view buttonName);
  /// A popup or an advertisement lies over the scene.
  bool IsCovered();
  /// The board waits for a move, or for the target of a booster or a skill.
  static bool BoardAwaitsInput();

  Tally& tally;
  /// For records that were not written by the game: they may be damaged, and so full that a
  /// purchase adds nothing to them.
  bool recordsAreForeign = false;

 private:
  /// What the player can do in a frame.
  enum class Freedom {
    /// Press something, which ends a wait.
    Acts,
    /// Play the uncovered board, where only its turn ends a wait.
    BoardOnly,
    /// Nothing, and it is the game that holds them.
    Held,
    /// Neither: a popup covers the board, or an advertisement is being watched.
    Aside,
  };

  void LookOver();
  Freedom PlayersFreedom();
  void CheckLog();
  void CheckHoldings();
  void CheckBoard();
  void CheckProgress();
  void NoteWhatIsOpen();

  std::optional<Holdings> holdings;
  bool boardWasAtRest = false;
  bool wasLost = false;
  std::int64_t frames = 0;
  // In seconds.
  float waited = 0;
  float sinceLook = 0;
  float suspendedFor = 0;
  bool countedAtLastLook = false;
  bool lookEachFrame = false;
};

}  // namespace sous
