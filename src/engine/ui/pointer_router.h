#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/device/input.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

namespace sous {

/// The mouse, or the finger that came down while no other held that part.
struct PrimaryPointer {
  /// In screen pixels.
  Vec2 position{};
  bool isDown = false;
  /// In this frame; never both.
  bool wentDown = false;
  bool wentUp = false;
  /// The press went to a UI handler, a button for one, or to a view of the overlay, which owns it
  /// up to its release.
  bool pressedUi = false;
};

/// Turns input events into the hooks of colliders and UI handlers. Every finger works the UI, and
/// the primary pointer the colliders too, unless it came down on the overlay.
class PointerRouter {
 public:
  static PointerRouter& Current() { return AppState<PointerRouter>(); }

  /// While the game is not `running`, only the overlay gets new presses.
  void Dispatch(const std::vector<InputEvent>& events, bool running);

  const PrimaryPointer& Primary() const { return primary; }
  /// Whether any key, button or finger went down in this frame.
  bool AnyWentDown() const { return anyWentDown; }
  /// The node whose handlers a press at this screen point would reach; empty for none.
  Ref<Node> HandlerNodeAt(Vec2 point) const;

  /// When off, further fingers are ignored while one is down.
  bool multiTouchEnabled = true;

 private:
  struct Press {
    Vec2 origin{};
    Ref<Node> target;
    Ref<DragHandler> dragHandler;
    bool dragging = false;
  };

  void Handle(const InputEvent& event);
  void Down(const InputEvent& event);
  void Move(const InputEvent& event);
  /// Without a position there is no click.
  void Up(int finger, std::optional<Vec2> position);
  void Hover(const Ref<Node>& node);
  /// The topmost graphic's node, when it is open to input.
  Ref<Node> NodeAt(Vec2 point) const;

  std::deque<InputEvent> pending;
  std::map<int, Press> presses;
  PrimaryPointer primary;
  int primaryFinger = 0;
  Ref<Node> pressedCollider;
  Ref<Node> hovered;
  bool anyWentDown = false;
  bool gameIsRunning = true;
};

}  // namespace sous
