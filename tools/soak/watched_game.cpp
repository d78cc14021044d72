/*
 * Drives the game and checks it through the afterFrame hook, which the constructor sets to
 * LookOver. The log, the holdings and the board are checked in each frame; whether the player can
 * do anything is asked once in 60 frames, or in each frame while nothing can be pressed. Several
 * checks compare with what an earlier frame left in the fields, so those must be kept up to date
 * even when a check returns early. A broken rule is thrown, and what breaks none goes into the
 * Tally.
 */
#include "soak/watched_game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>

#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/board_controller.h"
#include "game/play/gameplay_controller.h"
#include "pilot/board_player.h"
#include "pilot/running_game.h"
#include "platform/ads/house_poster.h"

namespace sous {
namespace {

/// The frames between the looks that walk the whole scene.
constexpr int kLongLookInterval = 60;

bool Says(std::string_view line, std::string_view part) {
  return line.find(part) != std::string_view::npos;
}

bool AnyButtonCanBePressed() {
  const std::vector<ShownButton> buttons = ShownButtons();
  return std::any_of(buttons.rbegin(), buttons.rend(), std::mem_fn(&ShownButton::CanBePressed));
}

std::string Whereabouts() {
  std::vector<std::string> names{World::Current().ActiveSceneName()};
  if (IsInScene(GameSceneType::GameScene)) {
    names.push_back(EnumName(GameplayController::GameState()));
    names.push_back(EnumName(BoardController::BoardState()));
  }
  for (const PopupType type : OpenPopups()) names.push_back(EnumName(type));
  if (const auto tutorial = TutorialManager::CurTutorialSeq()) {
    names.push_back(fmt::format("tutorial {}", tutorial->TutorialId()));
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

void Tally::Print() const {
  fmt::print("{} frames, {} losses, {} purchases, {} starts\n", frames, losses, purchases, starts);
  fmt::print("Scenes: {}\nPopups: {}\nTurns: {}\nTutorials: {}\n", fmt::join(scenes, " "),
             fmt::join(popups, " "), fmt::join(turns, " "), fmt::join(tutorials, " "));
  for (const std::string& warning : warnings) fmt::print("Logged: {}\n", warning);
}

WatchedGame::WatchedGame(const HeadlessOptions& options, Tally& tally)
    : Driver(options), tally(tally) {
  afterFrame = [this] { LookOver(); };
}

// The holdings are not reset, so the first frame after a restart is compared with the last one
// before it, and coins that vanish in between are noticed. The time since the last look may stay
// as well: the first look does not count it while countedAtLastLook is false.
void WatchedGame::Launch() {
  Quit();
  waited = 0;
  countedAtLastLook = false;
  lookEachFrame = false;
  suspendedFor = 0;
  ++tally.starts;
  StartGame();
}

void WatchedGame::LaunchAtHome() {
  Launch();
  SkipTutorials();
  while (!IsInScene(GameSceneType::HomeScene)) Frames();
}

void WatchedGame::Quit() {
  Stop();
  // No frame follows the stop, so what was logged during it has to be checked here.
  CheckLog();
}

// Passes over a button of that name that cannot be pressed and goes on to the next. False means
// that nothing was tapped, so a caller that tries again in a loop must let time pass itself.
bool WatchedGame::TryTap(std::string_view buttonName) {
  for (const ShownButton& button : ShownButtons()) {
    if (button.name != buttonName || !button.CanBePressed()) continue;
    TapAt(button.center);
    return true;
  }
  return false;
}

bool WatchedGame::IsCovered() { return GetApp().IsSuspended() || !OpenPopups().empty(); }

bool WatchedGame::BoardAwaitsInput() {
  return GameplayController::IsUserTurn() || GameplayController::IsUserTutorialTurn() ||
         GameplayController::IsHandlerInteractTurn() || GameplayController::IsHandlerPickTurn();
}

void WatchedGame::LookOver() try {
  ++tally.frames;
  ++frames;
  // Nothing here reads the events or the sounds. They are dropped in each frame, so that they do
  // not pile up in a long run.
  device.analytics.events.clear();
  device.sound.TakePlayed();
  CheckLog();
  CheckHoldings();
  CheckBoard();
  if (BoardAwaitsInput()) {
    // This has to come before CheckProgress, which could otherwise throw over a wait that this
    // turn has just ended.
    waited = 0;
    tally.turns.insert(EnumName(BoardController::BoardState()));
  }
  tally.scenes.insert(World::Current().ActiveSceneName());
  suspendedFor = GetApp().IsSuspended() ? suspendedFor + frameSeconds : 0;

  // Gathers the time of the frames between two looks: 60 frames of 1/30 s make 2 s.
  sinceLook += frameSeconds;
  const bool isLongLook = frames % kLongLookInterval == 0;
  if (isLongLook || lookEachFrame) CheckProgress();
  if (!isLongLook) return;
  Draw();
  NoteWhatIsOpen();
} catch (const std::runtime_error& error) {
  // Exceptions that are no runtime_error pass through without the whereabouts.
  throw std::runtime_error(fmt::format("{} ({})", error.what(), Whereabouts()));
}

void WatchedGame::CheckLog() {
  if (!device.log.exceptions.empty()) {
    throw std::runtime_error("an exception was logged: " + device.log.exceptions.front());
  }
  for (const std::string& line : device.log.Take(LogLevel::Warning)) {
    // Mismatched data is a fault with any records, damage only with those the game wrote itself.
    if (Says(line, "Mismatch data") || (Says(line, "damaged") && !recordsAreForeign)) {
      throw std::runtime_error("the log says: " + line);
    }
    tally.warnings.insert(line);
  }
}

// Any fall of a coin counts as a purchase, at most one in a frame. Price and goods must come in
// the same frame: 500 silver and 3 boosters may become 400 and 4, but 400 and 3 is a fault even if
// the booster follows a frame later.
void WatchedGame::CheckHoldings() {
  const Holdings now = Holdings::Current();
  // The first frame has nothing before it and is compared with itself, so it shows no purchase.
  // The new value is stored before any return, which keeps the comparison from frame to frame.
  const Holdings before = std::exchange(holdings, now).value_or(now);
  if (!now.PaidSince(before)) return;
  ++tally.purchases;
  // Skipping an advertisement break buys nothing that can be kept.
  if (!now.PaidForNothingSince(before) || IsPopupOpen(PopupType::AdBreakPopup)) return;
  if (recordsAreForeign) return;
  throw std::runtime_error(
      fmt::format("a price came without goods: {} became {}", before.Describe(), now.Describe()));
}

void WatchedGame::CheckBoard() {
  const bool isLost = GameplayController::GameState() == GameState::Lose;
  // Counts the step into the lost state, not the frames spent in it. The exchange stands first, so
  // that it runs in every frame.
  if (!std::exchange(wasLost, isLost) && isLost) ++tally.losses;

  const bool atRest =
      GameplayController::IsUserTurn() && !PointerRouter::Current().Primary().isDown;
  // The board is checked once for each rest, in the first frame of the user's turn with no finger
  // down. The exchange comes before the other test, so that the end of a rest is noted too and the
  // next one is checked again.
  if (std::exchange(boardWasAtRest, atRest) || !atRest) return;
  // The boards that the first tutorial stages are not stored.
  if (!TutorialManager::CheckConditionPlayingNormal()) return;
  if (const auto fault = FindBoardFault(*this)) {
    throw std::runtime_error("the board is unsound: " + *fault);
  }
}

WatchedGame::Freedom WatchedGame::PlayersFreedom() {
  // The game screen's buttons stay pressable while its board hangs, and a pause does not end a
  // hang: there, only the board's turn starts the wait anew.
  const bool inGame = IsInScene(GameSceneType::GameScene);
  if (inGame && !IsCovered()) return Freedom::BoardOnly;
  if (AnyButtonCanBePressed()) return inGame ? Freedom::Aside : Freedom::Acts;
  // An advertisement holds the game until it may be closed: that is the advertisement's time.
  const bool isBeingWatched =
      GetApp().IsSuspended() && suspendedFor <= HousePoster::kWatchTime + frameSeconds;
  // The suspension is counted in whole frames, hence the one frame of grace. An advertisement that
  // still offers nothing to press after that counts as a hang.
  return isBeingWatched ? Freedom::Aside : Freedom::Held;
}

// The first look at a hang adds nothing, since the one before it did not count. From the second
// on, each adds the time since the last look: 2 s between long looks at 1/30 s a frame, or a
// single frame's time while the player is held. Once the sum passes kLongestWait, it throws.
void WatchedGame::CheckProgress() {
  const Freedom freedom = PlayersFreedom();
  const bool counts = freedom == Freedom::Held || freedom == Freedom::BoardOnly;
  // A look tells only of its own frame: the time before it counts when the last look was held
  // too, and a frame in which nothing can be pressed is followed frame by frame, so that a moment
  // between two screens is no long wait.
  if (counts && countedAtLastLook) waited += sinceLook;
  // Aside neither adds nor clears: 12 s waited before a pause are still 12 s after it.
  if (freedom == Freedom::Acts) waited = 0;
  countedAtLastLook = counts;
  lookEachFrame = freedom == Freedom::Held;
  sinceLook = 0;
  if (waited > kLongestWait) {
    throw std::runtime_error(fmt::format("the player could do nothing for {} s", kLongestWait));
  }
}

// Runs on the long looks only, so a popup that is open for less than 60 frames can be missing from
// the tally.
void WatchedGame::NoteWhatIsOpen() {
  for (const PopupType type : OpenPopups()) tally.popups.insert(EnumName(type));
  if (GetApp().IsSuspended()) tally.popups.insert("Advertisement");
  if (const auto tutorial = TutorialManager::CurTutorialSeq()) {
    tally.tutorials.insert(tutorial->TutorialId());
  }
}

}  // namespace sous
