#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/tasks/task.h"
#include "engine/tasks/waits.h"

namespace sous {

class Node;
class Presentation;

/// A piece of behaviour on a node. The engine calls the hooks; an exception in one is logged.
class Component : public Tracked {
 public:
  /// Not yet available in the constructor.
  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  /// Enabled, on a node that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return live; }

  /// Lets the task go on beside the caller until this component is destroyed.
  TaskHandle Launch(Task<> task) { return std::move(task).Detach(*this); }
  /// The same, but the task also ends when this component is disabled, as a pooled one is on its
  /// way back to the pool. On a disabled component it ends at its first wait.
  TaskHandle StartRoutine(Task<> task);
  void StopAllRoutines();
  /// Runs the action after a delay in scaled seconds, unless this component is destroyed first.
  TaskHandle RunAfter(float seconds, Action action);

  /// Adds what this component contributes to the picture of its node and the node's children.
  virtual void Present(Presentation& /*presentation*/) {}

 protected:
  /// At once when the component is added, before its builder has set its fields.
  virtual void OnAttach() {}
  /// Once the scene or template that holds the component is built, active or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update, and after `OnCreate` of everything built with it.
  virtual void OnStart() {}
  virtual void OnUpdate() { updates = false; }
  virtual void OnLateUpdate() { lateUpdates = false; }
  /// After the late updates of a frame in which a size or the hierarchy changed, parents first.
  virtual void OnLayout() {}
  /// At the first layout, then whenever the node's size has changed.
  virtual void OnRectResized() {}
  virtual void OnDisable() {}
  /// The component's tasks have ended by now.
  virtual void OnDestroy() {}

  /// The primary pointer went down over this node's collider.
  virtual void OnPress() {}
  /// In every frame from the press to the release.
  virtual void OnDrag() {}
  virtual void OnRelease() {}

 private:
  friend class Node;
  friend class World;
  friend class PointerRouter;

  void Create();
  /// Fires `OnEnable` or `OnDisable` when one is due.
  void Refresh();
  void Layout();

  Node* node = nullptr;
  std::vector<TaskHandle> routines;
  Vec2 laidOutSize{-1};
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  // Cleared by the default hooks, so that a component without its own costs nothing per frame.
  bool updates = true;
  bool lateUpdates = true;
  bool scheduled = false;
};

}  // namespace sous
