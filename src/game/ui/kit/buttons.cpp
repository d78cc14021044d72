/*
 * Builds buttons, tabs and switch rows from plates, labels and pictures. The functions that return
 * a finished control add the plate, then what lies on it, and call MakeButton last, because it
 * lists the graphics that exist at that moment for tinting. CaptionOf and IconOf find the parts
 * again by their order under the button, so a change in the order of building affects them too.
 */
#include "game/ui/kit/buttons.h"

#include <algorithm>
#include <utility>

#include "game/ui/kit/button_animation.h"
#include "game/ui/kit/multi_image_button.h"

namespace sous {
namespace {

/// The top of a button, without its rim and its lip.
constexpr Insets kFace{22, 6, 22, 22};
// Shares of a button's height.
constexpr float kCaptionShare = 0.42f;
constexpr float kCaptionIconShare = 0.52f;
constexpr float kIconShare = 0.62f;
constexpr float kCaptionGap = 14;

constexpr float kTabCaptionSize = 42;
constexpr Insets kTabFace{18, 0, 18, 8};

constexpr Box kSwitchIcon = At(anchor::kLeft, {80, 4}, {92, 92});
// The icon is 92 wide around 80, so it ends at 126 and the caption can start at 150. The right
// inset leaves room for the switch.
constexpr Insets kSwitchCaption{150, 0, 220, 8};
constexpr Vec2 kSwitchOffset{-116, 4};

std::string_view PlateOf(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green: return "ui/button_green";
    case ButtonColor::Red: return "ui/button_red";
    case ButtonColor::Yellow: return "ui/button_yellow";
    case ButtonColor::Teal: return "ui/button_teal";
    case ButtonColor::Blue: return "ui/button_blue";
    case ButtonColor::Cream: return "ui/button_cream";
    case ButtonColor::Grey: return "ui/button_grey";
  }
  return {};
}

Node& AddPlate(Node& parent, std::string name, std::string_view picture, const Box& box) {
  Node& plate = AddImage(parent, picture, box).GetNode();
  plate.SetName(std::move(name));
  return plate;
}

}  // namespace

Button& MakeButton(Node& node) {
  const Vec2 size = node.Size();
  auto& catcher = node.GetOrAdd<Image>();
  catcher.blocksInput = true;
  // Widens the touch area by half of what the shorter side lacks, at each edge. If the smallest
  // target were 100, a side of 60 would get a margin of 20; a side of 100 or more gets 0.
  catcher.inputMargin = std::max(theme::kSmallestTouchTarget - std::min(size.x, size.y), 0.0f) / 2;

  // A graphic added to the node after this is not in the list and keeps its colour when the button
  // is pressed.
  node.Add<MultiImageTargetGraphics>().targetGraphics = node.GetInSubtree<Graphic>();
  node.Add<ButtonAnimation>();
  return node.Add<MultiImageButton>();
}

Node& AddButtonPlate(Node& parent, std::string name, ButtonColor color, const Box& box) {
  return AddPlate(parent, std::move(name), PlateOf(color), box);
}

Button& AddTextButton(Node& parent, std::string name, ButtonColor color, std::string caption,
                      const Box& box, std::string_view icon) {
  Node& plate = AddButtonPlate(parent, std::move(name), color, box);
  const float height = plate.Size().y;
  // A plate 100 high gets a caption of size 42 and an icon of 52. On low plates the caption stops
  // shrinking at the smallest readable size.
  const TextStyle style = (color == ButtonColor::Cream ? theme::kHeading : theme::kDisplay)
                              .Sized(std::max(height * kCaptionShare, theme::kSmallestText));
  if (icon.empty()) {
    AddLabel(plate, style, std::move(caption), Fill(kFace));
  } else {
    Node& face = AddRow(plate, Fill(kFace), kCaptionGap);
    AddImage(face, icon, Sized(Vec2(height * kCaptionIconShare)));
    AddFittedLabel(face, style, std::move(caption));
  }
  return MakeButton(plate);
}

Button& AddIconButton(Node& parent, std::string name, ButtonColor color, std::string_view icon,
                      const Box& box) {
  Node& plate = AddButtonPlate(parent, std::move(name), color, box);
  AddImage(AddGroup(plate, "Face", Fill(kFace)), icon, Sized(Vec2(plate.Size().y * kIconShare)));
  return MakeButton(plate);
}

Text& CaptionOf(const Button& button) { return *button.GetNode().GetInSubtree<Text>().at(0); }

// Needs a button that was given an icon: without one the plate is the only image and index 1 does
// not exist.
Image& IconOf(const Button& button) {
  // The first is the plate.
  return *button.GetNode().GetInSubtree<Image>().at(1);
}

// The caption is drawn twice, once on each plate, in the style that suits it. The braces in the
// return run from left to right, so MakeButton lists the graphics of the selected look before that
// look is hidden.
Tab AddTab(Node& parent, std::string name, const std::string& caption, const Box& box) {
  Node& plate = AddPlate(parent, std::move(name), "ui/tab_off", box);
  AddLabel(plate, theme::kHeading.Sized(kTabCaptionSize), caption, Fill(kTabFace));
  Node& on = AddPlate(plate, "On", "ui/tab_on", Fill());
  AddLabel(on, theme::kDisplay.Sized(kTabCaptionSize), caption, Fill(kTabFace));
  return {MakeButton(plate), on.SetActive(false)};
}

Switch AddSwitchRow(Node& parent, std::string name, std::string_view icon, std::string caption,
                    const Box& box) {
  Node& row = AddPlate(parent, std::move(name), "ui/card", box);
  AddImage(row, icon, kSwitchIcon);
  AddLabel(row, theme::kHeading.Aligned(TextAlign::Left), std::move(caption), Fill(kSwitchCaption));
  // Both looks lie on the same spot and neither is hidden here, so the caller has to show the one
  // that fits the setting.
  Node& off = AddImage(row, "ui/switch_off", anchor::kRight, kSwitchOffset).GetNode();
  Node& on = AddImage(row, "ui/switch_on", anchor::kRight, kSwitchOffset).GetNode();
  return {MakeButton(row), {off, on}};
}

}  // namespace sous
