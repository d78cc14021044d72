#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace sous {

/// The hierarchy of the running app: one scene at a time, and what is kept beside it.
class World : public Tracked {
 public:
  World();
  static World& Current() { return AppState<World>(); }

  void RegisterScene(std::string name, Template::Builder build);
  /// Replaces the scene at the end of this frame; the last request of a frame wins.
  void RequestScene(std::string name);
  /// The same, for a task of the app: it ends once the new scene has started.
  Task<> LoadScene(std::string name);
  const std::string& ActiveSceneName() const { return sceneName; }

  Node& Root() { return root; }
  Node& Scene() { return *scene; }
  /// Holds the nodes that are kept across scenes.
  Node& Persistent() { return *persistent; }
  /// For what the device lays over the game. It alone gets input while the app is suspended.
  Node& Overlay() { return *overlay; }

  /// Asks for a layout pass in this frame.
  void InvalidateLayout() { layoutIsValid = false; }
  /// Lays everything out now, if anything has changed.
  void Layout();

  /// With the names of the old scene and the new one, before the new one starts.
  Signal<const std::string&, const std::string&> activeSceneChanged;

 private:
  friend class App;
  friend class Node;
  friend class Component;

  void Schedule(Component& component);
  void FreeLater(Node& node) { destroyed.push_back(&node); }

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void LayoutSubtree(Node& node);
  void FreeDestroyed();
  void LoadRequestedScene();
  void Shutdown();

  Node root{"World"};
  Ref<Node> scene;
  Ref<Node> persistent;
  Ref<Node> overlay;
  std::map<std::string, Template::Builder> sceneBuilders;
  std::string sceneName;
  std::optional<std::string> requestedScene;
  /// The enabled components that have yet to start or that have a per-frame hook.
  std::vector<Ref<Component>> scheduled;
  std::vector<Node*> destroyed;
  bool layoutIsValid = false;
};

}  // namespace sous
