/*
 * Sets up a game and keeps its state. StartScreen waits for the shared singletons, applies the
 * settings and, unless the tutorial takes over, starts a new run or continues the saved one. Each
 * set-up runs from BeginPreparing, which holds the state at Prepare, to FinishPreparing, which
 * opens play. The static turn tests join this state with the board's, so they all fail until play
 * is open.
 */
#include "game/play/gameplay_controller.h"

#include "engine/core/game_time.h"
#include "engine/ui/pointer_router.h"
#include "game/audio/audio_controller.h"
#include "game/content/so_container.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/board_controller.h"
#include "game/play/board/drag_drop_controller.h"
#include "game/play/boosters/booster_ui_handler.h"
#include "game/play/chef/chef_character_handler.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/game_start_effect.h"
#include "game/play/score_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kStartPanelTime = 2;

bool IsPlayingWith(BoardState state) {
  return GameplayController::GameState() == GameState::Playing &&
         BoardController::BoardState() == state;
}

}  // namespace

GameState GameplayController::GameState() {
  // Tests for the instance first, since asking for it would create an empty controller.
  return HasInstance() ? Instance()->gameState : GameState::Prepare;
}

bool GameplayController::IsUserTurn() {
  return IsPlayingWith(BoardState::UserDrag) &&
         CustomerController::customerOrderState() == CustomerOrderState::Ordering;
}

bool GameplayController::IsUserTutorialTurn() {
  return IsPlayingWith(BoardState::UserDrag) && TutorialManager::IsRunningTutorial();
}

bool GameplayController::IsHandlerInteractTurn() {
  return IsPlayingWith(BoardState::HandleInteractRow) ||
         IsPlayingWith(BoardState::HandleInteractCol);
}

bool GameplayController::IsHandlerPickTurn() {
  return IsPlayingWith(BoardState::HandlePickIngedient);
}

// The static function GameState hides the enum's name inside the class, hence the qualified
// parameter type. Before `::` the lookup skips functions, so GameState::Playing still means the
// enum.
void GameplayController::SetGameState(sous::GameState state) {
  gameState = state;
  if (state != GameState::Playing) DragDropController::CancelDrag();
}

Task<> GameplayController::InitializeNewGame(bool isNewGame, bool autoStartPanel) {
  BeginPreparing();
  // The four parts are launched, not awaited, so they set themselves up while the sign is showing.
  // What must come after them cannot rely on the order of these lines.
  Launch(boosterUIHandler->InitializeNew());
  Launch(chefCharacterHandler->InitializeNewChef());
  Launch(customerController->InitializeNew());
  Launch(boardController->InitializeNewBoard(SOContainer::LevelSO(), isNewGame));
  if (autoStartPanel) {
    // Each game gets a new source. OnDisable cancels it, which reaches both the sign's wait and
    // its moves.
    co_await gameStartEffect->InitializeStartPanel(kStartPanelTime, gameplayCTS.emplace().Token());
  }
  co_await FinishPreparing();
}

Task<> GameplayController::InitializeUITutorial(TutorialStage lvTutorial) {
  // The reset must come first, because BeginPreparing puts the run's current score on the plate.
  RunRecord().ResetForNewGameplay();
  BeginPreparing();
  ShowStage(lvTutorial);
  co_await FinishPreparing();
  co_await NextFrame();
}

void GameplayController::OnPushScore(int score) {
  // Read before the addition, as the handler takes both ends: 30 points on top of 120 pass 150 as
  // the new score and 120 as the old.
  const int before = RunRecord().CurrentScore();
  RunRecord().AddCurrentScore(score);
  ScoreHandler::Instance()->UpdateValueScore(RunRecord().CurrentScore(), true, before);
}

void GameplayController::OnDisable() {
  if (gameplayCTS) gameplayCTS->Cancel();
  gameplayCTS.reset();
}

Task<> GameplayController::StartScreen() {
  // Their `Instance` would make empty ones; the first scene makes the real ones.
  co_await Until([] {
    return DBController::HasInstance() && SOContainer::HasInstance() &&
           TutorialManager::HasInstance();
  });
  // The board tutorial brings in the parts of the screen one by one: none may show as the cover
  // lifts.
  if (!TutorialManager::CheckConditionPlayingNormal()) ShowStage(TutorialStage::BoardOnly);
  const GameplaySetting& setting = SOContainer::GameplaySetting();
  Time().targetFrameRate = setting.targetFrameRate;
  PointerRouter::Current().multiTouchEnabled = setting.multiTouchEnabled;
  co_await Seconds(kStartDelay);
  AudioController::PlayBGM(BGMType::Default);
  // Set ahead of the return below, so IsInitialized also becomes true when the tutorial takes
  // over.
  initialized = true;
  if (!TutorialManager::CheckConditionPlayingNormal()) co_return;

  // Asked before the reset, which works on the same record. The answer also tells the board
  // whether to start afresh or to restore.
  const bool isNewGame = RunRecord().IsEndGame();
  if (isNewGame) RunRecord().ResetForNewGameplay();
  co_await InitializeNewGame(isNewGame, true);
}

void GameplayController::BeginPreparing() {
  SetGameState(GameState::Prepare);
  ScoreHandler::Instance()->UpdateValueScore(RunRecord().CurrentScore(), true);
}

Task<> GameplayController::FinishPreparing() {
  co_await dragDropController->Initialize();
  co_await NextFrame();
  // A continued board can be lost before the player's first move.
  if (gameState == GameState::Prepare) SetGameState(GameState::Playing);
}

// The stages build on each other and must come in order. BoardOnly hides the customers and the HUD
// parts, WithCustomers brings back only the customers, and Everything brings back only the HUD
// parts.
void GameplayController::ShowStage(TutorialStage stage) {
  if (stage == TutorialStage::BoardOnly || stage == TutorialStage::WithCustomers) {
    const bool withCustomers = stage == TutorialStage::WithCustomers;
    customerController->orderDishHandler->GetNode().SetActive(withCustomers);
    customerController->GetNode().SetActive(withCustomers);
    if (withCustomers) Launch(customerController->InitializeNew());
  }
  if (stage == TutorialStage::BoardOnly || stage == TutorialStage::Everything) {
    const Ref<Node> boosterBar = boosterUIHandler->GetNode();
    for (const auto& part : {boosterBar, gobjCurrencyHandler, gobjScoreHandler, gobjPowerHandler}) {
      part->SetActive(stage == TutorialStage::Everything);
    }
  }
}

}  // namespace sous
