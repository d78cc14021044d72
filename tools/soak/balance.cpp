/*
 * Plays a number of whole games automatically and prints a Markdown table of how their results
 * spread. PlayPlainGame runs one game to its loss and returns its figures; MeasureBalance collects
 * these and has PrintRow reduce one figure at a time, chosen by a member pointer.
 */
#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/gameplay_controller.h"
#include "game/records/db_controller.h"
#include "pilot/board_player.h"
#include "soak/runs.h"

namespace sous {
namespace {

constexpr float kSecondsPerMove = 4;

struct Outcome {
  int moves = 0;
  int seconds = 0;
  int score = 0;
  int combos = 0;
  /// Without the one that is open when the game is lost.
  int orders = 0;
  int served = 0;
  int silver = 0;
  int gold = 0;
};

/// Without boosters, skill or revive.
Outcome PlayPlainGame(std::uint64_t seed) {
  Tally tally;
  WatchedGame game({.seed = seed}, tally);
  game.LaunchAtHome();
  while (!game.TryTap("ButtonPlay")) game.Frames();

  Outcome outcome;
  bool wasOrdering = false;
  // The hook already installed is captured and called first, so that replacing it does not lose
  // its work.
  game.afterFrame = [&, lookOver = game.afterFrame] {
    lookOver();
    const bool ordering = CustomerController::customerOrderState() == CustomerOrderState::Ordering;
    // An order is counted on the frame where ordering stops, by comparing with the state of the
    // frame before.
    if (std::exchange(wasOrdering, ordering) && !ordering) ++outcome.orders;
  };

  const double start = Time().elapsed;
  for (double nextMove = start; GameplayController::GameState() != GameState::Lose; game.Frames()) {
    if (Time().elapsed < nextMove || !GameplayController::IsUserTurn()) continue;
    // Counted from the actual time of the move: if one due at 8 s has to wait until 9.5 s, the
    // next is due at 13.5 s, so delays cause no burst of moves.
    nextMove = Time().elapsed + kSecondsPerMove;
    PlayMove(game, BestMove());
    ++outcome.moves;
  }
  outcome.seconds = static_cast<int>(Time().elapsed - start);
  // A served customer is counted a second late.
  const int orders = outcome.orders;
  // The hook still runs during this wait and could count the order left open, so the earlier count
  // is put back.
  game.Wait(1);
  outcome.orders = orders;

  outcome.score = RunRecord().CurrentScore();
  outcome.combos = UserRecord().userGameData.TotalCombo;
  outcome.served = CustomerController::TotalCustomer();
  outcome.silver = UserRecord().silveCoin;
  outcome.gold = UserRecord().goldCoin;
  return outcome;
}

double Mean(const std::vector<Outcome>& outcomes, int Outcome::* figure) {
  const auto add = [figure](double sum, const Outcome& outcome) { return sum + outcome.*figure; };
  return std::accumulate(outcomes.begin(), outcomes.end(), 0.0, add) / outcomes.size();
}

void PrintRow(std::string_view name, std::vector<Outcome> outcomes, int Outcome::* figure) {
  std::ranges::sort(outcomes, {}, figure);
  const auto at = [&](int percent) {
    // Integer division rounds the rank down: of 50 sorted games, the 10th percentile is index 4,
    // the median 24 and the most 49. There must be at least one game.
    return outcomes[(outcomes.size() - 1) * percent / 100].*figure;
  };
  fmt::print("| {} | {} | {} | {} | {} | {:.1f} |\n", name, at(10), at(50), at(90), at(100),
             Mean(outcomes, figure));
}

}  // namespace

void MeasureBalance(int games, std::uint64_t seed) {
  std::vector<Outcome> outcomes;
  for (int played = 0; played < games; ++played) outcomes.push_back(PlayPlainGame(seed + played));

  fmt::print("| In one game | 10th percentile | Median | 90th percentile | Most | Mean |\n");
  fmt::print("|---|---|---|---|---|---|\n");
  PrintRow("Moves", outcomes, &Outcome::moves);
  PrintRow("Seconds", outcomes, &Outcome::seconds);
  PrintRow("Score", outcomes, &Outcome::score);
  PrintRow("Combos", outcomes, &Outcome::combos);
  PrintRow("Orders", outcomes, &Outcome::orders);
  PrintRow("Orders served", outcomes, &Outcome::served);
  PrintRow("Silver", outcomes, &Outcome::silver);
  PrintRow("Gold", outcomes, &Outcome::gold);
  // Dividing the means weighs every order alike: 9 served of 10 and 0 of 2 give 75%, not the 45%
  // that averaging the two rates would.
  fmt::print("\n{:.1f}% of the orders are served.\n",
             100 * Mean(outcomes, &Outcome::served) / Mean(outcomes, &Outcome::orders));
}

}  // namespace sous
