/*
 * Plays by chance: Act makes one gesture or waits, and Meddle now and then changes the device
 * around the game. Most gestures put a finger down and leave it to EndPress to decide how the
 * touch ends. The chances here come from one dice, so the number and order of the draws belong to
 * what a seed replays: one draw added or moved changes the play after it.
 */
#include "soak/random_player.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "game/guide/tutorial_manager.h"
#include "game/play/board/board_controller.h"
#include "game/play/gameplay_controller.h"
#include "pilot/board_player.h"

namespace sous {
namespace {

using Kind = InputEvent::Kind;

// Once in so many chances.
constexpr int kAbsorptionRate = 12;
constexpr int kStrayRate = 8;
constexpr int kOddEndRate = 10;
constexpr int kResizeRate = 80;
constexpr int kFrameRateChangeRate = 80;
constexpr int kAdChangeRate = 150;
constexpr int kDayChangeRate = 200;
constexpr int kRestartRate = 400;

constexpr int kLongestAbsorption = 120;
constexpr float kLongestIdle = 1.2f;
constexpr int kMostFramesBetweenTaps = 20;
constexpr float kMostWheelNotches = 8;
/// A dragged finger can leave the window, by this part of its size.
constexpr float kOvershoot = 0.05f;

constexpr std::array kWindowSizes{Vec2i{540, 960},  Vec2i{1080, 2400}, Vec2i{1536, 2048},
                                  Vec2i{1280, 720}, Vec2i{200, 360},   Vec2i{540, 960}};
constexpr std::array kFrameTimes{Driver::kFrameSeconds, Driver::kFrameSeconds, 1.0f / 30,
                                 1.0f / 144, App::kLongestFrame};
// Repeats are weights: three steps in eight are one day on. Two go back, so the game also meets a
// clock that was set back.
constexpr std::array kDaySteps{1, 1, 1, 2, 31, 366, -1, -40};

// BlockAt is dereferenced unchecked, so each legal move has to start on a block.
std::vector<BoardMove> AllowedMoves() {
  std::vector<BoardMove> moves = LegalMoves();
  std::erase_if(moves, [](BoardMove move) {
    return !TutorialManager::ConditionDrag(*BoardController::Instance()->BlockAt(move.from));
  });
  return moves;
}

}  // namespace

void RandomPlayer::Act() {
  // Repeats are weights here too: of eleven entries three press a button and three idle, so each
  // of these comes up about 27 times in 100, and every other gesture about 9 times.
  static constexpr std::array kGestures{
      &RandomPlayer::PressButton, &RandomPlayer::PressButton,   &RandomPlayer::PressButton,
      &RandomPlayer::TapAnywhere, &RandomPlayer::Swipe,         &RandomPlayer::DoubleTap,
      &RandomPlayer::TurnWheel,   &RandomPlayer::UseTwoFingers, &RandomPlayer::Idle,
      &RandomPlayer::Idle,        &RandomPlayer::Idle};

  const bool isPlaying = GameplayController::GameState() == GameState::Playing;
  // A new draw replaces what is left of the last one, so it can also cut an absorption short.
  if (isPlaying && dice.OneIn(kAbsorptionRate)) absorbedActs = dice.Range(0, kLongestAbsorption);
  // Outside play the count stands still, because the first test stops before the decrement. During
  // play it falls with each act, a stray one too, and runs on below zero until the next draw sets
  // it.
  if (isPlaying && absorbedActs-- > 0 && !dice.OneIn(kStrayRate)) {
    UseBoard();
  } else {
    (this->*dice.Pick(kGestures))();
  }
  // A gesture may have made the game want to quit, so it is started again for the next act.
  if (game.GetApp().WantsToQuit()) game.Launch();
}

void RandomPlayer::Meddle() {
  using enum HouseAdvertising::Condition;
  if (dice.OneIn(kResizeRate)) game.device.screen.SetSize(dice.Pick(kWindowSizes));
  if (dice.OneIn(kFrameRateChangeRate)) game.frameSeconds = dice.Pick(kFrameTimes);
  if (dice.OneIn(kAdChangeRate))
    game.device.ads.condition = dice.Pick(std::array{Ok, Ok, NoFill, Fail});
  if (dice.OneIn(kDayChangeRate)) ChangeDay();
  if (dice.OneIn(kRestartRate)) {
    // The day changes before Launch, so half of these restarts find another date than the one the
    // game was playing on.
    if (dice.OneIn(2)) ChangeDay();
    game.Launch();
  }
}

void RandomPlayer::PressButton() {
  const std::vector<ShownButton> buttons = ShownButtons();
  // Each button draws a number from 0 to 1 plus its earlier presses, and the lowest is tried
  // first. One pressed 9 times draws from 0 to 10, so a fresh one mostly wins, yet none is shut
  // out. The map holds pointers into the vector above, which must stay unchanged while it is used.
  std::multimap<float, const ShownButton*> byReluctance;
  for (const ShownButton& button : buttons) {
    byReluctance.emplace(dice.Range(0.0f, 1.0f + presses[button.name]), &button);
  }
  for (const auto& [reluctance, button] : byReluctance) {
    if (!button->CanBePressed()) continue;
    // Only a real press counts, so a button that is covered now keeps its low reluctance for
    // later.
    ++presses[button->name];
    game.Down(button->center);
    EndPress();
    return;
  }
  Idle();
}

void RandomPlayer::UseBoard() {
  const bool mayMove = GameplayController::IsUserTurn() || GameplayController::IsUserTutorialTurn();
  const std::vector<BoardMove> moves = mayMove ? AllowedMoves() : std::vector<BoardMove>();
  if (moves.empty()) {
    Idle();
    // Looks at the board again, as its turn may have changed during the wait. It goes on to press
    // only when the board awaits something other than a usual move, such as the target of a
    // booster.
    if (!WatchedGame::BoardAwaitsInput() || GameplayController::IsUserTurn()) return;
    game.Down(TemptingPoint());
  } else {
    const BoardMove move = dice.OneIn(2) ? BestMove() : dice.Pick(moves);
    // The block is dragged along its own row: only the column changes.
    const Vec2 target = ScreenPointOfCell({move.toColumn, move.from.y});
    game.Down(ScreenPointOfCell(move.from));
    game.Move(target);
  }
  EndPress();
}

void RandomPlayer::TapAnywhere() {
  game.Down(AnyPoint());
  EndPress();
}

void RandomPlayer::Swipe() {
  game.Down(TemptingPoint());
  // Another point follows half the time, so a swipe passes two points on average.
  do {
    game.Move(AnyPoint());
  } while (dice.OneIn(2));
  EndPress();
}

void RandomPlayer::DoubleTap() {
  const Vec2 point = TemptingPoint();
  game.TapAt(point);
  game.Frames(dice.Range(0, kMostFramesBetweenTaps));
  game.TapAt(point);
}

void RandomPlayer::UseTwoFingers() {
  const Vec2 first = TemptingPoint();
  const Vec2 second = TemptingPoint();
  game.Down(first, 1);
  game.Down(second, 2);
  if (dice.OneIn(2)) {
    // Both leave in the same frame.
    game.device.input.Push({Kind::Up, 2, second});
  } else {
    game.Move(AnyPoint(), 1);
    game.Up(2);
  }
  game.Up(1);
}

void RandomPlayer::TurnWheel() {
  const Vec2 point = AnyPoint();
  game.Move(point);
  game.Send({Kind::Wheel, 0, point, dice.Range(-kMostWheelNotches, kMostWheelNotches)});
}

// The shortest wait is the time of one frame at the present rate.
void RandomPlayer::Idle() { game.Wait(dice.Range(game.frameSeconds, kLongestIdle)); }

// The main finger must be down already. One press in ten is held for a while, in one of ten a
// second finger comes and goes, and one in ten ends with the focus lost instead of a lift. The
// draws are independent, so all three can meet in one press.
void RandomPlayer::EndPress() {
  if (dice.OneIn(kOddEndRate)) Idle();
  if (dice.OneIn(kOddEndRate)) {
    game.Down(TemptingPoint(), 1);
    game.Up(1);
  }
  if (dice.OneIn(kOddEndRate)) {
    game.Send({Kind::FocusLost});
  } else {
    game.Up();
  }
}

void RandomPlayer::ChangeDay() {
  VirtualClock& clock = game.device.clock;
  clock.SetUtc(clock.UtcNow() + std::chrono::days(dice.Pick(kDaySteps)));
}

Vec2 RandomPlayer::AnyPoint() {
  // In a window 1080 wide, x runs from -54 to 1134.
  const Vec2 part{dice.Range(-kOvershoot, 1 + kOvershoot), dice.Range(-kOvershoot, 1 + kOvershoot)};
  return part * game.device.screen.Size();
}

Vec2 RandomPlayer::TemptingPoint() {
  // A block is chosen half the time when there is a board with blocks on it. Otherwise it is an
  // enabled button, even one that something covers, and with no such button it is any point at
  // all.
  const Ref<BoardController> board = BoardController::Instance();
  if (board && !board->LstIngredients().empty() && dice.OneIn(2)) {
    return ScreenPointOfCell(dice.Pick(board->LstIngredients())->GridPos());
  }
  std::vector<ShownButton> buttons = ShownButtons();
  std::erase_if(buttons, [](const ShownButton& button) { return !button.enabled; });
  return buttons.empty() ? AnyPoint() : dice.Pick(buttons).center;
}

}  // namespace sous
