/*
 * Builds the node tree of the ad break dialog and hands the popup references to the parts it
 * changes or listens to. It sets up looks alone: `AdBreakPopup` attaches the button actions and
 * fills in the numbers each time it is shown.
 */
#include "game/ads/ad_break_popup_view.h"

#include "game/ads/ad_break_popup.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

constexpr Box kPanel = Sized({880, 1060});
constexpr Box kMessage = At(anchor::kTop, {0, -172}, {740, 130});
constexpr float kMessageSize = 50;
constexpr Vec2 kTimer{0, -432};

constexpr Box kContinueButton = At(anchor::kBottom, {0, 322}, {620, 146});
// Same size and anchor as the button above it; 166 between them less the height of 146 leaves a
// gap of 20.
constexpr Box kSkipButton = At(anchor::kBottom, {0, 156}, {620, 146});
constexpr Box kSkipCaption = At(anchor::kLeft, {170, 8}, {220, 100});
constexpr float kSkipCaptionSize = 61;
constexpr Box kPricePlate = At(anchor::kRight, {-170, 8}, {240, 80});
constexpr Box kPriceCoin = At(anchor::kLeft, {8, 0}, {96, 96});
constexpr Insets kPriceFace{60, 0, 20, 0};
constexpr float kPriceSize = 52;

void AddSkipButton(AdBreakPopup& popup, Node& panel) {
  Node& plate = AddButtonPlate(panel, "SkipAdButton", ButtonColor::Yellow, kSkipButton);
  AddLabel(plate, theme::kDisplay.Sized(kSkipCaptionSize), "Skip", kSkipCaption);
  // Coin and number are children of this pill, so they move with it.
  Node& price = AddImage(plate, "ui/pill", kPricePlate).GetNode();
  AddImage(price, "icons/coin_gold", kPriceCoin);
  // Left empty here, as `Initialize` writes the configured cost.
  popup.CurrencyPriceSkipText =
      AddLabel(price, theme::kDisplay.Sized(kPriceSize), "", Fill(kPriceFace));
  popup.SkipAdButton = MakeButton(plate);
}

}  // namespace

void AddAdBreakPopup(PopupHandler& handler) {
  auto& popup = AddPopup<AdBreakPopup>(handler, PopupType::AdBreakPopup, PopupLook::Dialog);
  Node& panel = AddPanel(ContentOf(popup), "Ad Break", kPanel);
  // `Initialize` uses this without a check, so it must be set before the popup is shown.
  popup.PurchasePanel = panel;

  popup.CountDownText = AddKitchenTimer(panel, anchor::kTop, kTimer);
  // The sentence is left open for the timer to finish.
  AddLabel(panel, theme::kBody.Sized(kMessageSize),
           "The chef needs a breather.\nA short ad starts in", kMessage);

  popup.ContinueButton = AddTextButton(panel, "ContinueButton", ButtonColor::Green, "Continue",
                                       kContinueButton, "icons/ad");
  AddSkipButton(popup, panel);
}

}  // namespace sous
