/*
 * Takes a game from its loss to the change of scene. A loss offers the revive, or goes straight to
 * OnEndLoseGame in a tutorial or when the run was revived before. There the score is filed and the
 * lose popup follows, outside a tutorial by way of an ad break. Both exits set isLeaving, so a
 * loss that arrives while the scene is changing opens no popup.
 */
#include <string>
#include <utility>

#include <fmt/core.h>

#include "game/ads/ad_flow.h"
#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/content/so_container.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/board_controller.h"
#include "game/play/gameplay_controller.h"
#include "game/progress/quest_handler.h"
#include "game/progress/score_history_handler.h"
#include "game/records/db_controller.h"
#include "game/ui/loading_global_handler.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {
namespace {

void LogScore(std::string_view event) {
  AnalyticManager::LogEvent(event, std::to_string(RunRecord().CurrentScore()));
}

void ShowPopup(PopupType type) { GameplayPopupHandler::Instance()->ShowPopupType(type); }

}  // namespace

void GameplayController::OnFlowLoseGame() {
  // Must be read before the next line overwrites the state.
  const bool wasPaused = gameState == GameState::Pausing;
  SetGameState(GameState::Lose);
  // Nobody would see it. A run that is continued meets its loss again at once.
  if (isLeaving) return;

  LogScore(AnalyticEventKey::LevelEnd);
  // A pass goes on behind the pause popup, which must not come back over a lost game.
  if (wasPaused) GameplayPopupHandler::Instance()->HidePopupType(PopupType::PausePopup);
  // A run is revived once at most: KeepPlayingGameAfterRevive marks it, and the next loss ends
  // here.
  if (TutorialManager::IsRunningTutorial() || RunRecord().WasRevive()) {
    OnEndLoseGame();
    return;
  }
  AudioController::PlaySFX(SFXAudioType::OpenPopup);
  AnalyticManager::LogEvent(AnalyticEventKey::Revive, "Revive");
  ShowPopup(PopupType::RevivePopup);
}

void GameplayController::EndRun() {
  // The exchange returns the old flag: false on the first call, which goes on, and true on later
  // ones, which stop. The lose popup calls this again as it is left.
  if (std::exchange(scoreIsFiled, true)) return;
  RunRecord().SetEndgame();
  ScoreHistoryHandler::UpdateGameScore(RunRecord().CurrentScore());
}

void GameplayController::OnEndLoseGame() {
  // The score is filed before the popup opens, because the popup expects the best score to count
  // it already.
  EndRun();
  OnLogScoreStep();
  if (TutorialManager::IsRunningTutorial()) {
    ShowPopup(PopupType::LosePopup);
    return;
  }
  AdFlow::CheckAdBreak({this, [] {
                          LogScore(AnalyticEventKey::LevelEndScreen);
                          ShowPopup(PopupType::LosePopup);
                        }});
}

void GameplayController::OnLogScoreStep() {
  // The step becomes part of the event's name, so step 3 logs the key followed by 3, with the
  // score as its value.
  const int step = SOContainer::LevelSO().GetCurrentRankDataScore(RunRecord().CurrentScore());
  LogScore(fmt::format("{}{}", AnalyticEventKey::ScoreStep, step));
}

void GameplayController::KeepPlayingGameAfterRevive() {
  // A revive only counts while the loss is still open. Once EndRun has marked the run ended, a
  // late call changes nothing.
  if (gameState != GameState::Lose || RunRecord().IsEndGame()) return;
  RunRecord().SetRevived();
  SetGameState(GameState::Playing);
  boardController->ReviveBoard();
  AnalyticManager::LogEvent(AnalyticEventKey::ReviveResult, "Succeed");
}

void GameplayController::OnBackHomeScene() {
  isLeaving = true;
  LaunchInApp(QuestHandler::CheckEndGameUnlockQuests());
  AnalyticManager::LogEvent(AnalyticEventKey::BackHome, "BackHome");
  LaunchInApp(LoadingGlobalHandler::ChangeScene(GameSceneType::HomeScene));
}

void GameplayController::OnReplayGame() {
  isLeaving = true;
  // Counted before the event is logged, so that the logged number includes this replay.
  RemoteRecord().AddDailyReplayTimes();
  AnalyticManager::LogEvent(AnalyticEventKey::Replay,
                            std::to_string(RemoteRecord().DailyReplayTimes()));
  LaunchInApp(LoadingGlobalHandler::ChangeScene(GameSceneType::GameScene));
}

}  // namespace sous
