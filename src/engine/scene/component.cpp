/*
 * Takes a component through creation, enabling and disabling, and ties its tasks to that life.
 * `Refresh` compares the wanted state with `live` and fires a hook only on a change, so it may be
 * called at any time; before `Create` it cannot turn the component live.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace sous {
namespace {

Task<> Delayed(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enable) {
  enabled = enable;
  Refresh();
}

TaskHandle Component::StartRoutine(Task<> task) {
  if (!enabled || !node->IsActiveInHierarchy()) return {};
  std::erase_if(routines, [](const TaskHandle& routine) { return !routine.IsRunning(); });
  return routines.emplace_back(Launch(std::move(task)));
}

void Component::StopAllRoutines() {
  for (const TaskHandle& routine : std::exchange(routines, {})) routine.Stop();
}

TaskHandle Component::RunAfter(float seconds, Action action) {
  return Launch(Delayed(seconds, std::move(action)));
}

void Component::Create() {
  // The flag is set before the hook runs, so a second call returns here even from within
  // `OnCreate`.
  if (!IsAlive() || std::exchange(created, true)) return;
  RunGuarded([this] { OnCreate(); });
}

void Component::Refresh() {
  // Whether live or not: the creation hook may have started a routine and then hidden the node.
  if (!enabled || !node->IsActiveInHierarchy()) StopAllRoutines();
  const bool shouldLive = created && enabled && node->IsActiveInHierarchy();
  // `live` changes before the hooks run, so one that switches the component again starts from the
  // new state.
  if (std::exchange(live, shouldLive) == shouldLive) return;

  World::Current().InvalidateLayout();
  if (live) {
    World::Current().Schedule(*this);
    RunGuarded([this] { OnEnable(); });
  } else {
    RunGuarded([this] { OnDisable(); });
  }
}

void Component::Layout() {
  RunGuarded([this] {
    OnLayout();
    // Read after `OnLayout`, which may itself resize the node. The stored size starts at -1, so
    // even a node of size zero counts as resized at its first layout.
    const Vec2 size = node->Size();
    if (std::exchange(laidOutSize, size) != size) OnRectResized();
  });
}

}  // namespace sous
