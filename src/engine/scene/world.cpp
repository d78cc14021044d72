/*
 * Keeps one node tree with three branches and drives its components through layout, start, update
 * and late update. The hooks run from one shared list of scheduled components, which the late
 * update prunes. A scene change is first only requested and later carried out in one step, and
 * destroyed nodes are likewise collected and then freed together.
 */
#include "engine/scene/world.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/tasks/scheduler.h"

namespace sous {
namespace {

/// A size that a child hands up reaches its siblings one pass later.
constexpr int kMaxLayoutPasses = 4;

}  // namespace

World::World() {
  // Not through `AddChild`, which would ask for the world that is being made.
  const auto addBranch = [this](std::string name) -> Node& {
    Node& branch = *root.children.emplace_back(std::make_unique<Node>(std::move(name)));
    branch.parent = &root;
    return branch;
  };
  scene = addBranch("Scene");
  persistent = addBranch("Persistent");
  overlay = addBranch("Overlay");
}

void World::RegisterScene(std::string name, Template::Builder build) {
  sceneBuilders[std::move(name)] = std::move(build);
}

void World::RequestScene(std::string name) {
  // An unknown name fails here, at the caller, so the later lookup of the builder finds its entry.
  if (!sceneBuilders.contains(name)) throw std::invalid_argument("There is no scene " + name);
  requestedScene = std::move(name);
}

Task<> World::LoadScene(std::string name) {
  RequestScene(std::move(name));
  // The request is emptied when a load begins, so a newer request made before that keeps this task
  // waiting too.
  co_await Until([this] { return !requestedScene; });
}

void World::Layout() {
  // The flag is set before the pass, so an invalidation made during it brings on another one, up
  // to four in all.
  for (int pass = 0; pass < kMaxLayoutPasses && !std::exchange(layoutIsValid, true); ++pass) {
    LayoutSubtree(root);
  }
}

// The loops below go by index because hooks may append to what is being walked.
// NOLINTBEGIN(modernize-loop-convert)

void World::LayoutSubtree(Node& node) {
  if (!node.activeInHierarchy) return;
  for (std::size_t i = 0; i < node.components.size(); ++i) {
    if (node.components[i]->live) node.components[i]->Layout();
  }
  for (std::size_t i = 0; i < node.children.size(); ++i) LayoutSubtree(*node.children[i]);
}

void World::RunStarts() {
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* component = scheduled[i].Get();
    // Marked before the hook runs, so a component whose `OnStart` fails is not started a second
    // time.
    if (component && component->live && !std::exchange(component->started, true)) {
      RunGuarded([component] { component->OnStart(); });
    }
  }
}

void World::RunUpdates() {
  RunStarts();
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* component = scheduled[i].Get();
    if (component && component->live && component->started && component->updates) {
      RunGuarded([component] { component->OnUpdate(); });
    }
  }
}

void World::RunLateUpdates() {
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    Component* component = scheduled[i].Get();
    if (component && component->live && component->started && component->lateUpdates) {
      RunGuarded([component] { component->OnLateUpdate(); });
    }
  }
  std::erase_if(scheduled, [](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    // The flag goes together with the entry; if it stayed set, `Schedule` would ignore the
    // component from then on.
    component->scheduled = component->live && (component->updates || component->lateUpdates);
    return !component->scheduled;
  });
}

// NOLINTEND(modernize-loop-convert)

void World::Schedule(Component& component) {
  if (!std::exchange(component.scheduled, true)) scheduled.emplace_back(component);
}

void World::FreeDestroyed() {
  // Coroutine frames with a pending abort go first, while the nodes they may refer to still exist.
  Scheduler::Current().FinishAborts();
  // All are unhooked before any is freed, since one may lie inside another.
  std::vector<std::unique_ptr<Node>> unhooked;
  for (Node* node : std::exchange(destroyed, {})) unhooked.push_back(node->Detach());
}

void World::LoadRequestedScene() {
  if (!requestedScene) return;
  const std::string previous = sceneName;
  scene->Destroy();
  FreeDestroyed();

  // Emptied before the builder runs, so a scene requested by the new scene itself is kept for the
  // next load.
  sceneName = *std::exchange(requestedScene, std::nullopt);
  scene = root.AddChild(sceneName);
  // A new child comes last, so this restores the order of the constructor: scene, persistent,
  // overlay.
  scene->MoveToFirstSibling();
  scene->building = true;
  sceneBuilders.at(sceneName)(*scene);
  scene->FinishBuilding();
  Layout();
  activeSceneChanged.Invoke(previous, sceneName);
  RunStarts();
}

void World::Shutdown() {
  for (const Ref<Node>& branch : root.Children()) {
    if (branch) branch->Destroy();
  }
  FreeDestroyed();
}

}  // namespace sous
