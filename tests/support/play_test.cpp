/*
 * Lets a test draw the board as text and play moves on it. The rows are parsed into block entries
 * that replace the board's blocks, and Play follows its move with a wait for the next turn or the
 * loss. When a turn comes, the board is also checked, so a fault is reported close to the move
 * that caused it.
 */
#include "support/play_test.h"

#include <cctype>

#include "game/records/gameplay_db.h"

namespace sous {
namespace {

IngredientBoardDB EntryOf(char mark, Vec2i cell, int size) {
  switch (mark) {
    case '!': return {BlockType::Booster, BoosterType::Overheat, cell, size};
    case '/': return {BlockType::Booster, BoosterType::GodSlice, cell, size};
    case '*': return {BlockType::Booster, BoosterType::Frozen, cell, size};
    default:
      // Letters count from 1 in either case: 'a' and 'A' give 1, 'e' gives 5.
      return {BlockType::Ingredient, static_cast<IngredientType>(std::tolower(mark) - 'a' + 1),
              cell, size};
  }
}

std::deque<IngredientBoardDB> EntriesOf(const std::vector<std::string_view>& rows) {
  std::deque<IngredientBoardDB> entries;
  // The rows are listed from the top down while y grows upwards, so y starts at the row count and
  // the last row gets 0.
  int y = static_cast<int>(rows.size());
  for (const std::string_view row : rows) {
    --y;
    // Each step jumps to the end of a block: "aaa.b..." gives a block of size 3 at x = 0 and one
    // of size 1 at x = 4.
    for (std::size_t x = 0, end = 0; x < row.size(); x = end) {
      // A run that reaches the end of the row yields npos, which min cuts to the row's size. Other
      // marks take one cell each, so "!!" is two boosters.
      end = std::isalpha(row[x]) ? std::min(row.find_first_not_of(row[x], x), row.size()) : x + 1;
      if (row[x] != '.') entries.push_back(EntryOf(row[x], {x, y}, static_cast<int>(end - x)));
    }
  }
  return entries;
}

}  // namespace

void PlayTest::StartPlaying() {
  StartAtHome();
  OpenGameScene();
  Settle();
}

void PlayTest::OpenGameScene() {
  World::Current().RequestScene(EnumName(GameSceneType::GameScene));
  Frames();
}

void PlayTest::SetBoard(const std::vector<std::string_view>& rows) {
  ReplaceBlocks(EntriesOf(rows));
  Frames();
}

void PlayTest::Settle() {
  ASSERT_TRUE(WaitUntil([] { return GameplayController::IsUserTurn() || IsLost(); }))
      << "the board is stuck in " << EnumName(BoardController::BoardState());
  if (!IsLost()) EXPECT_EQ(FindBoardFault(*this), std::nullopt);
}

void PlayTest::Play(int column, int row, int toColumn) {
  PlayMove(*this, {{column, row}, toColumn});
  Settle();
}

void PlayTest::MakeLosingMove() {
  // Each row fills only four of its eight cells, so sliding the bottom b from column 4 to 5
  // completes no row, and the stack still reaches the top.
  SetBoard(std::vector<std::string_view>(Board().BoardSize().y, "aaa.b..."));
  PlayMove(*this, {{4, 0}, 5});
}

void PlayTest::LoseGame() {
  MakeLosingMove();
  Settle();
  ASSERT_TRUE(IsLost());
}

}  // namespace sous
