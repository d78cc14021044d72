#pragma once

#include <cstdint>

#include "engine/core/game_time.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace sous {

/// A full-screen advertisement that is up. It suspends the app, counts down, and then offers its
/// close button.
class HousePoster : public Component {
 public:
  static constexpr float kWatchTime = 5;

  /// The poster's clock, in the place of the hooks, tasks and tweens that it has stopped.
  void Advance(float seconds);

  Ref<Button> CloseAdButton;
  /// Makes way for the button.
  Ref<Node> countdown;
  Ref<Text> secondsLeft;
  /// Moves the picture, given the seconds since it opened.
  Callback<float> animate;

  Signal<> onWatched;
  Signal<> onClosed;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Refresh();
  void Close();

  std::int64_t openedInFrame = Time().frame;
  float age = 0;
  bool suspendsApp = false;
  bool watched = false;
};

}  // namespace sous
