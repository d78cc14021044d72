#pragma once

#include <optional>
#include <string>

#include "game/ui/kit/widgets.h"

namespace sous {

/// A reward's icon and amount that float up over the row that gave them.
class RisingReward : public Component {
 public:
  /// The part that moves.
  Ref<Node> Layout;
  Ref<Image> Icon;
  Ref<Text> AmountText;

 protected:
  /// Puts the moving part back at its start, fills it and shows it.
  void Hold(Sprite icon, std::string amount);
  /// Floats up, then hides.
  Task<> Rise();

  /// Whether there is a reward to show.
  bool Initialized = false;

 private:
  std::optional<Vec2> OriginPosition;
};

/// Gives the reward's node its look, with the icon filling `size` above the amount.
void BuildRisingReward(RisingReward& reward, Vec2 size);

}  // namespace sous
