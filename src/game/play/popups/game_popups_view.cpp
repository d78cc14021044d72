/*
 * Builds the pause button and the pause, revive and lose popups out of the shared interface kit.
 * Each builder adds the popup to the handler, lays out its panel and stores the buttons and texts
 * in the popup's fields. The actions are not bound here, and the score texts stay empty: the pause
 * and lose popups see to both just before they show.
 */
#include "game/play/popups/game_popups_view.h"

#include "game/play/effects/effect_kit.h"
#include "game/play/popups/lose_popup.h"
#include "game/play/popups/pause_popup.h"
#include "game/play/popups/revive_popup.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

constexpr Box kPauseButton = At(anchor::kTopRight, {-74, -70}, {116, 116});

constexpr Box kScoreCaption = At(anchor::kTop, {0, -44}, {500, 50});
constexpr Insets kScoreFace{30, 60, 30, 12};
constexpr float kScoreSize = 116;
constexpr Box kWideButton = Sized({720, 156});
constexpr Box kHalfButton = Sized({348, 136});
constexpr float kGap = 24;

constexpr Box kPausePanel = Sized({880, 1290});
constexpr Box kPauseScore = Sized({720, 210});
constexpr Vec2 kSwitchRow{720, 140};

constexpr Box kRevivePanel = Sized({880, 1060});
constexpr Box kReviveMessage = At(anchor::kTop, {0, -172}, {740, 130});
constexpr Vec2 kReviveTimer{0, -432};
constexpr Box kReviveButton = At(anchor::kBottom, {0, 312}, {620, 156});
constexpr Box kDeclineButton = At(anchor::kBottom, {0, 150}, {440, 124});

constexpr Box kLosePanel = Sized({880, 1400});
constexpr Box kChefStage = At(anchor::kTop, {0, -420}, {760, 760});
constexpr Vec2 kChefFeet{-10, -290};
constexpr float kChefScale = 0.76f;
constexpr Box kLoseScore = At(anchor::kTop, {0, -860}, {720, 210});
constexpr Box kBestScore = At(anchor::kTop, {0, -1030}, {720, 90});
constexpr Box kBestScoreIcon = Sized({84, 84});
// Two buttons of 348 and the gap of 24 take 720 of the 760, so the row has 40 to spare.
constexpr Box kLoseButtons = At(anchor::kBottom, {0, 180}, {760, 156});
constexpr Box kLoseButton = Sized({348, 156});

// Returns only the label of the number, as the caption stays the same. The number is empty until
// the popup sets it.
Text& AddScoreCard(Node& parent, const Box& box) {
  Node& card = AddImage(parent, "ui/well", box).GetNode();
  AddLabel(card, theme::kCaption, "SCORE", kScoreCaption);
  return AddLabel(card, theme::kDisplay.Sized(kScoreSize).Colored(theme::kCheese), "",
                  Fill(kScoreFace));
}

// With a rate of 26 and lives of 1.6 to 2.2 seconds, some 42 to 57 pieces are in the air at once.
// A piece thrown straight up at 560 against a gravity of 520 turns after about 1.1 seconds, some
// 300 units up, so even the shortest life shows it falling. It loops until the popup switches its
// parent off.
Emitter Confetti() {
  return {.sprites = {Sprite("effects/confetti")},
          .colors = FoodColors(),
          .rate = 26,
          .loop = true,
          .area = {760, 40},
          .lifetime = {1.6f, 2.2f},
          .speed = {380, 560},
          .direction = {70, 110},
          .rotation = {0, 360},
          .spin = {-300, 300},
          .gravity = {0, -520},
          .fadeIn = 0.1f};
}

void AddPausePopup(PopupHandler& handler) {
  auto& popup = AddPopup<PausePopup>(handler, PopupType::PausePopup, PopupLook::Dialog);
  // The stack places its children in the order they are added: score, switches, the row of two
  // buttons, then Resume.
  Node& stack = AddStack(AddPanel(ContentOf(popup), "Paused", kPausePanel), Fill(kPanelBody), kGap);
  popup.ScoreTextTMP = AddScoreCard(stack, kPauseScore);
  AddSwitchRows(popup, stack, kSwitchRow);

  // The row is as wide as the Resume button below it, and its two buttons fill it exactly: 348 +
  // 24 + 348 = 720.
  Node& row = AddRow(stack, Sized({kWideButton.size.x, kHalfButton.size.y}), kGap);
  popup.BackHomeButton =
      AddTextButton(row, "BackHomeButton", ButtonColor::Blue, "Home", kHalfButton, "icons/home");
  popup.ReplayButton = AddTextButton(row, "ReplayButton", ButtonColor::Yellow, "Replay",
                                     kHalfButton, "icons/replay");
  popup.ResumeButton =
      AddTextButton(stack, "ResumeButton", ButtonColor::Green, "Resume", kWideButton, "icons/play");
  // It answers even while the popup is still coming in.
  popup.ResumeButton->GetNode().Add<CanvasGroup>().overridesParentInput = true;
}

void AddRevivePopup(PopupHandler& handler) {
  auto& popup = AddPopup<RevivePopup>(handler, PopupType::RevivePopup, PopupLook::Dialog);
  Node& panel = AddPanel(ContentOf(popup), "Kitchen full!", kRevivePanel);
  // The timer's label goes to the popup, which counts down in it.
  popup.ReviveCountDownText = AddKitchenTimer(panel, anchor::kTop, kReviveTimer);
  // The number of rows is plain text here and follows no setting, so it has to be kept in step
  // with the revive by hand.
  AddLabel(panel, theme::kBody, "Watch a short ad to clear two rows and keep cooking.",
           kReviveMessage);
  popup.AdReviveButton = AddTextButton(panel, "AdReviveButton", ButtonColor::Green, "Revive",
                                       kReviveButton, "icons/ad");
  popup.NoThankButton =
      AddTextButton(panel, "NoThankButton", ButtonColor::Cream, "No, thanks", kDeclineButton);
}

void AddLosePopup(PopupHandler& handler) {
  auto& popup = AddPopup<LosePopup>(handler, PopupType::LosePopup, PopupLook::Dialog);
  Node& panel = AddPanel(ContentOf(popup), "Closing time", kLosePanel);
  Node& stage = AddGroup(panel, "Stage", kChefStage);
  // Sunburst and confetti share one group, so the popup can show or hide both with a single call.
  // The group is added before the chef, which keeps it behind him.
  popup.celebration = AddGroup(stage, "Celebration");
  AddSunburst(*popup.celebration, theme::kCheese, Fill());
  popup.celebration->AddChild("Confetti").Add<ParticleSystem>(Confetti());
  // This pose is only the starting one. LosePopup picks the pose by the score each time it shows.
  popup.loadSkeleCharacter =
      AddChefView(stage, CharacterPoseType::ReachBestScore, kChefFeet, kChefScale);

  popup.ScoreTextTMP = AddScoreCard(panel, kLoseScore);
  Node& best = AddRow(panel, kBestScore, kGap);
  AddImage(best, "icons/scores", kBestScoreIcon);
  popup.BestScoreTextTMP = AddFittedLabel(best, theme::kHeading, "");

  Node& buttons = AddRow(panel, kLoseButtons, kGap);
  popup.HomeButton =
      AddTextButton(buttons, "HomeButton", ButtonColor::Blue, "Home", kLoseButton, "icons/home");
  popup.ReplayButton = AddTextButton(buttons, "ReplayButton", ButtonColor::Green, "Replay",
                                     kLoseButton, "icons/replay");
  // The popup changes the text of the first row and may hide Replay in the second. Both are
  // therefore handed over to be laid out again on each showing.
  popup.Layouts = {best, buttons};
}

}  // namespace

void AddPauseButton(Node& hud) {
  // The view sits on this holder and not on the button, because it switches the button's node off.
  // On that node it would disable itself as well.
  Node& holder = AddGroup(hud, "Pause");
  Button& button =
      AddIconButton(holder, "PauseButton", ButtonColor::Teal, "icons/pause", kPauseButton);
  holder.Add<PauseButtonView>().PauseButton = button;
}

void AddGamePopups(PopupHandler& handler) {
  AddPausePopup(handler);
  AddRevivePopup(handler);
  AddLosePopup(handler);
}

}  // namespace sous
