#pragma once

#include <deque>
#include <optional>
#include <span>

#include <boost/describe/class.hpp>

#include "engine/core/math.h"
#include "game/common/game_enums.h"

namespace sous {

/// One block of the saved board.
struct IngredientBoardDB {
  BlockType blockType = BlockType::Ingredient;
  IngredientType ingredientType = IngredientType::None;
  BoosterType boosterType = BoosterType::RandomBooster;
  /// The leftmost cell.
  Vec2i gridPos{};
  int size = 0;

  IngredientBoardDB() = default;
  IngredientBoardDB(BlockType kind, BoosterType booster, Vec2i gridPos, int size)
      : blockType(kind), boosterType(booster), gridPos(gridPos), size(size) {}
  IngredientBoardDB(BlockType kind, IngredientType ingredient, Vec2i gridPos, int size)
      : blockType(kind), ingredientType(ingredient), gridPos(gridPos), size(size) {}

  bool operator==(const IngredientBoardDB&) const = default;
};
BOOST_DESCRIBE_STRUCT(IngredientBoardDB, (),
                      (blockType, ingredientType, boosterType, gridPos, size))

/// The record of the game in progress. Every change saves it, so a game can be killed at any time.
struct GameplayDB {
  /// What is left of an allowance while boosters are not limited.
  static constexpr int kUnlimitedUses = 9999999;

  bool endGame = true;
  bool wasRevive = false;
  int currentScore = 0;
  int overheatCanUse = 0;
  int godSlicewCanUse = 0;
  int frozenCanUse = 0;
  std::deque<IngredientBoardDB> boardDatas;
  /// The moves that a freeze still holds back; an older save has none.
  int turnFreeze = 0;
  /// A freeze is on, be it at 0 moves. An older save has it on while it holds moves back.
  bool isFreeze = false;

  bool IsEndGame() const { return endGame; }
  bool WasRevive() const { return wasRevive; }
  int CurrentScore() const { return currentScore; }
  /// The record knows no board size: loaded blocks may overlap or lie outside the board.
  const std::deque<IngredientBoardDB>& BoardDatas() const { return boardDatas; }
  /// The moves of the freeze on the board, none without one.
  std::optional<int> FrozenMoves() const;

  /// The uses left in this game; 0 when the allowance is used up.
  int UsesLeft(BoosterType type) const;
  int OverheatCanUse() const { return UsesLeft(BoosterType::Overheat); }
  int GodSlicewCanUse() const { return UsesLeft(BoosterType::GodSlice); }
  int FrozenCanUse() const { return UsesLeft(BoosterType::Frozen); }

  void ResetForNewGameplay();
  void SetEndgame();
  void SetRevived();
  void AddCurrentScore(int score);
  void SpenUseBooster(BoosterType type);
  /// The board, with the freeze on it: none without one.
  void SaveBoard(std::span<const IngredientBoardDB> blocks, std::optional<int> frozenMoves = {});

  void SaveItself() const;
};
BOOST_DESCRIBE_STRUCT(GameplayDB, (),
                      (endGame, wasRevive, currentScore, overheatCanUse, godSlicewCanUse,
                       frozenCanUse, boardDatas, turnFreeze, isFreeze))

}  // namespace sous
