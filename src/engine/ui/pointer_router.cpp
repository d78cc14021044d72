/*
 * Turns queued input events into hooks on handlers, drag handlers and colliders, and keeps a
 * primary pointer that others can poll. Dispatch feeds events one by one to Handle. Down records a
 * press for the finger with the handlers found under it, Move may turn that press into a drag, and
 * Up ends it and decides whether it was a click. Hooks go to what was found at the press, not to
 * what lies under the pointer later.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/draw/box_collider.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/scene/world.h"

namespace sous {
namespace {

/// How far a finger may slip and still click, in reference pixels.
constexpr float kDragThreshold = 22;

/// The topmost presented `T` that `isHit` accepts.
template <class T, class Test>
std::optional<Presented> Topmost(Test isHit) {
  std::optional<Presented> top;
  // The last match wins, which relies on the items being collected from back to front.
  for (const Presented& item : Presentation::Collect()) {
    const auto* candidate = dynamic_cast<T*>(item.component);
    if (candidate && isHit(*candidate, item.placement)) top = item;
  }
  return top;
}

Ref<Node> ColliderNodeAt(Vec2 point) {
  const auto hit = Topmost<BoxCollider>([point](const BoxCollider& box, const Placement& where) {
    return where.Covers(box.Box(), point);
  });
  return hit ? &hit->component->GetNode() : nullptr;
}

Ref<Node> HandlerNodeOver(const Ref<Node>& node) {
  const Ref<PointerHandler> handler = node ? node->GetInParents<PointerHandler>() : nullptr;
  return NodeRef(handler);
}

Ref<DragHandler> DragHandlerOver(const Ref<Node>& node) {
  return node ? node->GetInParents<DragHandler>() : nullptr;
}

template <class T>
void CallHook(const Ref<Node>& node, void (T::*hook)()) {
  // Callers pass a null node freely, for a press that hit nothing or has lost its target.
  if (!node) return;
  for (const Ref<Component>& component : node->Components()) {
    const Ref<T> listener = component.As<T>();
    // Each hook is guarded separately, and components that are disabled hear nothing.
    if (listener && listener->IsActiveAndEnabled()) RunGuarded([&] { (*listener.*hook)(); });
  }
}

}  // namespace

void PointerRouter::Dispatch(const std::vector<InputEvent>& events, bool running) {
  gameIsRunning = running;
  anyWentDown = primary.wentDown = primary.wentUp = false;
  // Events left over wait for the next call: when a tap's down and up arrive together, the down is
  // handled now and the up a frame later.
  pending.insert(pending.end(), events.begin(), events.end());

  // The primary pointer changes at most once a frame, so those who poll it miss no quick tap.
  while (!pending.empty() && !primary.wentDown && !primary.wentUp) {
    const InputEvent event = pending.front();
    // Taken off before it is handled, since Move asks whether more events are waiting.
    pending.pop_front();
    RunGuarded([&] { Handle(event); });
  }
  if (primary.isDown) CallHook(pressedCollider, &Component::OnDrag);
}

Ref<Node> PointerRouter::HandlerNodeAt(Vec2 point) const { return HandlerNodeOver(NodeAt(point)); }

void PointerRouter::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Down: Down(event); break;
    case InputEvent::Kind::Move: Move(event); break;
    case InputEvent::Kind::Up: Up(event.finger, event.position); break;
    case InputEvent::Kind::Key: anyWentDown = true; break;
    case InputEvent::Kind::Wheel:
      if (const auto handler = DragHandlerOver(NodeAt(event.position))) {
        handler->OnWheel(event.wheel);
      }
      break;
    // Ending a press without a position gives its handler the up but no click.
    case InputEvent::Kind::FocusLost:
      while (!presses.empty()) Up(presses.begin()->first, std::nullopt);
      Hover(nullptr);
      break;
  }
}

void PointerRouter::Down(const InputEvent& event) {
  // An ignored finger gets no entry, so its later up finds nothing to end.
  if (presses.contains(event.finger) || (!multiTouchEnabled && !presses.empty())) return;
  anyWentDown = true;
  const Ref<Node> node = NodeAt(event.position);
  // A view that the device lays over the game, such as a banner, takes the presses on it.
  const bool onOverlay = node && node->IsWithin(World::Current().Overlay());
  // This is a copy, so the hooks called below may change the map without harm to it.
  const Press press =
      presses[event.finger] = {event.position, HandlerNodeOver(node), DragHandlerOver(node)};
  // A further finger gets a press of its own, but does not touch the primary pointer or the
  // pressed collider.
  if (!primary.isDown) {
    primary = {.position = event.position,
               .isDown = true,
               .wentDown = true,
               .pressedUi = press.target || press.dragHandler || onOverlay};
    primaryFinger = event.finger;
    // The collider is looked up even when a handler takes the press; pressedUi tells the two cases
    // apart.
    pressedCollider = gameIsRunning && !onOverlay ? ColliderNodeAt(event.position) : nullptr;
    CallHook(pressedCollider, &Component::OnPress);
  }
  if (press.dragHandler) press.dragHandler->OnGrab();
  CallHook(press.target, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(const InputEvent& event) {
  // While the primary finger is down, other fingers do not move the primary pointer.
  if (!primary.isDown || event.finger == primaryFinger) primary.position = event.position;
  const auto entry = presses.find(event.finger);
  if (entry == presses.end()) {
    // One look for a whole burst of mouse moves is enough.
    if (pending.empty()) Hover(HandlerNodeAt(event.position));
    return;
  }

  Press& press = entry->second;
  if (!press.dragHandler) return;
  const Vec2 position = Camera::Main().ScreenToWorld(event.position);
  // Both points are converted with the camera as it is now, so a camera that moved since the press
  // does not count as travel.
  const float travelled = glm::distance(Camera::Main().ScreenToWorld(press.origin), position);
  if (press.dragging) {
    press.dragHandler->OnDragMove(position);
  } else if (travelled * kPixelsPerUnit > kDragThreshold) {
    press.dragging = true;
    press.dragHandler->OnDragBegin(position);
    // The handler below gets its up now and loses the press, so the release brings it neither a
    // second up nor a click.
    CallHook(std::exchange(press.target, nullptr), &PointerHandler::OnPointerUp);
  }
}

void PointerRouter::Up(int finger, std::optional<Vec2> position) {
  // The press leaves the map before any hook runs, and the extracted entry keeps it alive until
  // the end.
  const auto entry = presses.extract(finger);
  if (entry.empty()) return;
  const Press& press = entry.mapped();

  if (primary.isDown && finger == primaryFinger) {
    // When the focus is lost there is no position, and the last known one stays.
    primary = {.position = position.value_or(primary.position),
               .wentUp = true,
               .pressedUi = primary.pressedUi};
    // A flick may move and let go within one frame; the drag must see where it ended.
    CallHook(pressedCollider, &Component::OnDrag);
    CallHook(pressedCollider, &Component::OnRelease);
    pressedCollider = nullptr;
  }
  if (press.dragging && press.dragHandler) press.dragHandler->OnDragEnd();
  CallHook(press.target, &PointerHandler::OnPointerUp);
  // The lookup runs after the up hook, so a node that this hook has hidden gets no click.
  if (press.target && position && HandlerNodeAt(*position) == press.target) {
    CallHook(press.target, &PointerHandler::OnPointerClick);
  }
}

void PointerRouter::Hover(const Ref<Node>& node) {
  if (hovered == node) return;
  // The new node is stored before the exit hook runs, and the exit comes before the enter.
  CallHook(std::exchange(hovered, node), &PointerHandler::OnPointerExit);
  CallHook(node, &PointerHandler::OnPointerEnter);
}

Ref<Node> PointerRouter::NodeAt(Vec2 point) const {
  const auto hit = Topmost<Graphic>([point](const Graphic& graphic, const Placement& where) {
    const Rect area{where.rect.min - graphic.inputMargin, where.rect.max + graphic.inputMargin};
    return graphic.blocksInput && where.blocksInput && where.Covers(area, point);
  });
  // A graphic that blocks input but is not interactable still ends the search, so the press does
  // not fall through to what lies beneath it.
  if (!hit || !hit->placement.interactable) return nullptr;
  Node& node = hit->component->GetNode();
  // While the game is not running, only nodes within the overlay can be reached.
  return gameIsRunning || node.IsWithin(World::Current().Overlay()) ? &node : nullptr;
}

}  // namespace sous
