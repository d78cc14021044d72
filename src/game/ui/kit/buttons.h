#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "game/ui/kit/widgets.h"

// Every button shrinks and darkens under the finger, and is never too small to hit. Its `name` is
// that of the field or component that holds it: the pilot taps by it.

namespace sous {

/// Green goes on, red gives up or closes, yellow costs or earns, and the others are neutral.
enum class ButtonColor { Green, Red, Yellow, Teal, Blue, Cream, Grey };

/// Turns a finished node into a button that tints every graphic on and under it.
Button& MakeButton(Node& node);
/// A blank plate, to be given a face and then passed to `MakeButton`.
Node& AddButtonPlate(Node& parent, std::string name, ButtonColor color, const Box& box);

/// A caption, with a picture before it when `icon` names one.
Button& AddTextButton(Node& parent, std::string name, ButtonColor color, std::string caption,
                      const Box& box, std::string_view icon = {});
Button& AddIconButton(Node& parent, std::string name, ButtonColor color, std::string_view icon,
                      const Box& box);

/// The caption of a button made by `AddTextButton`, and the picture before it.
Text& CaptionOf(const Button& button);
Image& IconOf(const Button& button);

struct Tab {
  Button& button;
  /// Covers the button while the tab is the selected one.
  Node& on;
};

Tab AddTab(Node& parent, std::string name, const std::string& caption, const Box& box);

struct Switch {
  Button& button;
  /// What shows while it is off, then while it is on.
  std::array<Ref<Node>, 2> looks;
};

/// A row with a picture, a caption and a switch; a tap anywhere on it counts.
Switch AddSwitchRow(Node& parent, std::string name, std::string_view icon, std::string caption,
                    const Box& box);

}  // namespace sous
