/*
 * Rebuilds layouts, sets the offsets of rectangles, assigns layers and answers small scene
 * questions. Both UpdateCanvas overloads end in RebuildInTurn, a task that runs on after the call
 * has returned.
 */
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

// Owns its list, since it is suspended once per layout. The layouts are handled one per frame, so
// a long list takes as many frames.
Task<> RebuildInTurn(std::vector<Ref<Node>> layouts) {
  for (const Ref<Node>& layout : layouts) {
    if (!layout) continue;
    RebuildLayout(*layout);
    co_await EndOfFrame();
    // The node may have been destroyed during the wait, so the reference is checked again.
    if (layout) RebuildLayout(*layout);
  }
}

}  // namespace

void UtilityManager::UpdateCanvas(std::vector<Ref<Node>> layouts) {
  LaunchInApp(RebuildInTurn(std::move(layouts)));
}

void UtilityManager::UpdateCanvas(const NodeRef& layout) {
  UpdateCanvas(std::vector<Ref<Node>>{layout});
}

void UtilityManager::SetPadding(Node& rect, float left, float top, float right, float bottom) {
  // The far corner is measured inwards with negative numbers: left 10, top 20, right 30 and bottom
  // 40 give {10, 40} and {-30, -20}.
  rect.SetOffsets({left, bottom}, {-right, -top});
}

void UtilityManager::SetHorizontalSize(Node& rect, float left, float right) {
  rect.SetOffsets({left, rect.OffsetMin().y}, {-right, rect.OffsetMax().y});
}

void UtilityManager::SetVerticleSize(Node& rect, float top, float bottom) {
  rect.SetOffsets({rect.OffsetMin().x, bottom}, {rect.OffsetMax().x, -top});
}

void UtilityManager::SetContentRect(Node& rect) { rect.SetOffsets({}, {}); }

void UtilityManager::SetGameObjectLayer(int layer, Node& node) {
  for (const Ref<Node>& part : node.Subtree()) part->SetLayer(layer);
}

void UtilityManager::SetGameObjectLayer(std::string_view layerName, Node& node) {
  if (const auto layer = EnumFromName<NamedLayer>(layerName)) {
    SetGameObjectLayer(static_cast<int>(*layer), node);
  } else {
    // An unknown name leaves the layers as they were.
    LogWarning("There is no layer {}", layerName);
  }
}

Vec2 UtilityManager::SnapToPosition(const ScrollView& view, const Node& child) {
  // Positions are read only after the rebuild, so that they reflect the current layout.
  RebuildLayout(view.GetNode());
  return {0, -(view.GetNode().LocalPosition().y + child.LocalPosition().y)};
}

bool UtilityManager::IsCurrentScene(std::string_view sceneName) {
  return World::Current().ActiveSceneName() == sceneName;
}

}  // namespace sous
