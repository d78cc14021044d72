/*
 * Opens and closes the small panels over the charts. Opening records the shown node in openObject,
 * and that one reference decides whether a panel counts as open: ClosePopup and the bound buttons
 * do nothing once it is empty. The node itself stays active until the closing tween ends.
 */
#include "game/home/scores/score_panels.h"

#include <string>
#include <utility>

#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/progress/score_history_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr float kClosedScale = 0.6f;
constexpr float kScaleTime = 0.2f;

}  // namespace

void ScorePanel::ClosePopup(bool soundOn) {
  const Ref<Node> object = std::exchange(openObject, nullptr);
  if (!object) return;
  if (soundOn) AudioController::PlayClick();
  tween::Kill(*Popup);
  // The node is captured by value, because openObject has already been emptied when the tween
  // completes.
  tween::Scale(Popup, kClosedScale, kScaleTime).OnComplete({this, [object] {
                                                              object->SetActive(false);
                                                            }});
}

void ScorePanel::Open(Node& object) {
  openObject = object.SetActive(true);
  BindButton(*CloseButton, {this, &ScorePanel::CloseWithSound});
  // A closing tween left running would hide the node again on completion.
  tween::Kill(*Popup);
  tween::Scale(Popup->SetLocalScale(kClosedScale), 1, kScaleTime);
}

void ScorePanel::BindButton(Button& button, Action action) {
  button.onClick.Set({this, [this, action = std::move(action)] {
                        // Tested at the tap and not at binding, since the panel may have begun to
                        // close in between.
                        if (openObject) action();
                      }});
}

void ScoreHistoryPopup::ScoreAvarageConfirmPopup::ShowPopup(ScoreHistoryPopup& owner) {
  scoreHistory = owner;
  BindButton(*AdButton, {this, &ScoreAvarageConfirmPopup::ShowAd});
  BindButton(*PremiumButton, {this, &ScoreAvarageConfirmPopup::OpenShop});
  Open(*AvarageConfirmPopup);
}

void ScoreHistoryPopup::ShareScorePopup::ShowPopup() {
  BindButton(*ShareButton, {this, &ShareScorePopup::CloseWithSound});
  TodayBestScoreText->SetText(std::to_string(ScoreHistoryHandler::GetToDayBestScore()));
  AllBestScoreText->SetText(std::to_string(UserRecord().BestScore()));
  Open(*SharePopup);
}

}  // namespace sous
