#pragma once

#include <optional>

#include "engine/core/enums.h"
#include "engine/scene/singleton.h"

namespace sous {

class BoardController;
class BoosterUIHandler;
class ChefCharacterHandler;
class CustomerController;
class DragDropController;
class GameStartEffect;

BOOST_DEFINE_ENUM_CLASS(GameState, Prepare, Pausing, Playing, Lose)

/// What the board tutorial shows of the screen.
enum class TutorialStage { BoardOnly = 1, WithCustomers = 2, Everything = 4 };

/// Runs one game from its set-up to its loss. Every input of the game screen asks one of its turn
/// tests before it acts.
class GameplayController : public VelmDB::Singleton<GameplayController> {
 public:
  /// Prepare while there is no game screen.
  static sous::GameState GameState();
  /// The player may move, or use a booster or the skill.
  static bool IsUserTurn();
  /// A tutorial's move needs no customer.
  static bool IsUserTutorialTurn();
  /// A booster waits for its row or column.
  static bool IsHandlerInteractTurn();
  /// The spoon waits for its block.
  static bool IsHandlerPickTurn();

  /// Leaving Playing ends a drag.
  void SetGameState(sous::GameState state);
  bool IsInitialized() const { return initialized; }

  /// A new game, or the saved one.
  Task<> InitializeNewGame(bool isNewGame, bool autoStartPanel);
  Task<> InitializeUITutorial(TutorialStage lvTutorial);
  static void OnPushScore(int score);

  /// The board has no room for its next row: offers the revive, or ends the game.
  void OnFlowLoseGame();
  /// Marks the run ended and files its score in the history, once however often it is called.
  void EndRun();
  /// What follows a loss for good, up to the lose popup.
  void OnEndLoseGame();
  static void OnLogScoreStep();
  void KeepPlayingGameAfterRevive();
  void OnBackHomeScene();
  void OnReplayGame();

  Ref<BoardController> boardController;
  Ref<ChefCharacterHandler> chefCharacterHandler;
  Ref<CustomerController> customerController;
  Ref<GameStartEffect> gameStartEffect;
  Ref<DragDropController> dragDropController;
  Ref<BoosterUIHandler> boosterUIHandler;
  Ref<Node> gobjCurrencyHandler;
  Ref<Node> gobjScoreHandler;
  Ref<Node> gobjPowerHandler;

 private:
  void OnStart() override { Launch(StartScreen()); }
  void OnDisable() override;
  Task<> StartScreen();
  void BeginPreparing();
  Task<> FinishPreparing();
  void ShowStage(TutorialStage stage);

  sous::GameState gameState = GameState::Prepare;
  bool initialized = false;
  bool scoreIsFiled = false;
  bool isLeaving = false;
  std::optional<CancellationSource> gameplayCTS;
};

}  // namespace sous
