/*
 * Builds the parts that popups share: the dimmed backdrop, the content group, the ribboned panel,
 * the close button and the switch rows. A handler goes through `BuildPopupRegistry` first, because
 * `AddPopup` hangs its popups under the `popupParent` that is set there. `BuildPopupContent` then
 * gives a popup its type, its animation and a hidden content node for the panel helpers to fill.
 */
#include "game/ui/popups/popup_view.h"

#include <memory>
#include <tuple>
#include <utility>

#include <boost/describe/class.hpp>

#include "engine/core/app_state.h"
#include "engine/core/json_asset.h"
#include "engine/tween/tweens.h"
#include "game/ui/popups/popup_animation.h"
#include "game/ui/popups/switches_popup.h"

namespace sous {

BOOST_DESCRIBE_STRUCT(NormalPopupAnimationSO, (), (AnimShow, AnimHide, Duration, OffsetX, OffsetY))

namespace {

constexpr float kBackdropAlpha = 0.72f;
constexpr float kBackdropFadeTime = 0.15f;

constexpr Vec2 kRibbonOffset{0, -14};
constexpr Vec2 kRibbonSize{660, 144};
constexpr Insets kRibbonFace{100, 0, 100, 20};
constexpr float kTitleSize = 68;
constexpr Box kCloseButton = At(anchor::kTopRight, {-44, -34}, {116, 116});

struct PopupAnimations {
  NormalPopupAnimationSO Dialog;
  NormalPopupAnimationSO Screen;
  BOOST_DESCRIBE_CLASS(PopupAnimations, (), (Dialog, Screen), (), ())
};

// The initialiser reads the JSON when this object is made, so popups that get the same object from
// `AppState` share one parse.
struct LoadedPopupAnimations {
  PopupAnimations all = LoadJsonAsset<PopupAnimations>("settings/popups.json");
};

class BackdropFade : public Component {
  // Runs at each activation, not just the first. A fade left over from an earlier opening is
  // killed before alpha goes to 0, or both would drive the same shade.
  void OnEnable() override {
    const Ref<Image> shade = GetNode().Get<Image>();
    tween::Kill(*shade);
    shade->SetAlpha(0);
    tween::Fade(shade, kBackdropAlpha, kBackdropFadeTime);
  }
};

}  // namespace

void BuildPopupRegistry(PopupHandler& handler) {
  // The backdrop is added before the popups' parent, so that it lies behind them. It starts
  // inactive, as it would otherwise dim the window and take its input with no popup open.
  handler.objectFade = AddBackdrop(handler.GetNode()).SetActive(false);
  handler.popupParent = AddGroup(handler.GetNode(), "PopupParent");
}

void BuildPopupContent(PopupBase& popup, PopupType type, PopupLook look) {
  const PopupAnimations& animations = AppState<LoadedPopupAnimations>().all;
  popup.popupType = type;
  // Each popup gets its own copy, so a change to it does not reach the loaded settings.
  popup.popupAnimationSO = std::make_shared<NormalPopupAnimationSO>(
      look == PopupLook::Dialog ? animations.Dialog : animations.Screen);
  popup.contentCG = AddGroup(popup.GetNode(), "Content").SetActive(false).Add<CanvasGroup>();
}

Node& AddBackdrop(Node& parent) {
  Image& shade = AddSolid(parent, theme::kShade);
  shade.blocksInput = true;
  shade.GetNode().Add<BackdropFade>();
  return shade.GetNode();
}

Node& AddPanel(Node& parent, std::string title, const Box& box) {
  Node& panel = AddImage(parent, "ui/panel", box).GetNode();
  Node& ribbon =
      AddImage(panel, "ui/ribbon", At(anchor::kTop, kRibbonOffset, kRibbonSize)).GetNode();
  // The insets keep the title off the ribbon's ends: 660 less 100 on either side leaves it 460.
  AddLabel(ribbon, theme::kDisplay.Sized(kTitleSize), std::move(title), Fill(kRibbonFace));
  return panel;
}

Button& AddCloseButton(Node& panel, std::string name) {
  return AddIconButton(panel, std::move(name), ButtonColor::Red, "icons/close", kCloseButton);
}

void AddSwitchRows(SwitchesPopup& popup, Node& stack, Vec2 rowSize) {
  const auto addRow = [&](std::string name, std::string_view icon, std::string caption) {
    const Switch row =
        AddSwitchRow(stack, std::move(name), icon, std::move(caption), Sized(rowSize));
    // The pair matches the `std::tie` targets below: first the button, then its two looks.
    return std::pair(Ref(row.button), row.looks);
  };
  std::tie(popup.SoundSwitchButton, popup.SoundSwitch) =
      addRow("SoundSwitchButton", "icons/sound", "Sound");
  std::tie(popup.MusicSwitchButton, popup.MusicSwitch) =
      addRow("MusicSwitchButton", "icons/music", "Music");
  std::tie(popup.VibrationSwitchButton, popup.VibrationSwitch) =
      addRow("VibrationSwitchButton", "icons/vibration", "Vibration");
}

}  // namespace sous
