/*
 * Places a node's children in lines by measuring first and positioning second. BreakIntoLines
 * gives each child its room, ContentSize adds up the lines, and OnLayout fits the node to that
 * size where asked before it reads the rectangle to align within.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"

namespace sous {
namespace {

struct Cell {
  Ref<Node> node;
  Vec2 room;
};

struct Line {
  std::vector<Cell> cells;
  Vec2 size{};
};

std::vector<Line> BreakIntoLines(const Node& parent, const LayoutGroup::Rules& rules) {
  std::vector<Line> lines;
  for (const Ref<Node>& child : parent.Children()) {
    const Ref<LayoutElement> element = child->Get<LayoutElement>();
    if (!child->IsActive() || (element && element->ignoreLayout)) continue;
    // A single row never fills, since its column count is the largest possible number.
    if (lines.empty() || lines.back().cells.size() == rules.columns) lines.emplace_back();

    Line& line = lines.back();
    const Vec2 room = glm::max(child->Size(), element ? element->minSize : Vec2(0));
    line.size.x += room.x + (line.cells.empty() ? 0 : rules.spacing.x);
    line.size.y = std::max(line.size.y, room.y);
    line.cells.push_back({child, room});
  }
  return lines;
}

Vec2 ContentSize(const std::vector<Line>& lines, float lineSpacing) {
  // Starts one spacing short because the loop adds one for every line: two lines of height 10 with
  // spacing 4 give -4 + 14 + 14 = 24.
  Vec2 size{0, lines.empty() ? 0 : -lineSpacing};
  for (const Line& line : lines) {
    size = {std::max(size.x, line.size.x), size.y + line.size.y + lineSpacing};
  }
  return size;
}

}  // namespace

void LayoutGroup::OnLayout() {
  Node& node = GetNode();
  const std::vector<Line> lines = BreakIntoLines(node, rules);
  const Vec2 content = ContentSize(lines, rules.spacing.y);
  node.SetSize(glm::mix(node.Size(), content + rules.padding.Total(),
                        glm::bvec2(rules.fitWidth, rules.fitHeight)));

  const Rect outer = node.LocalRect();
  const Rect inner{outer.min + Vec2(rules.padding.left, rules.padding.bottom),
                   outer.max - Vec2(rules.padding.right, rules.padding.top)};
  // An alignment of 1 starts at the top edge. With 100 inside, 60 of content and 0.5, the first
  // line starts 20 lower.
  float top = inner.max.y - (inner.Size().y - content.y) * (1 - rules.alignment.y);
  for (const Line& line : lines) {
    float left = inner.min.x + (inner.Size().x - line.size.x) * rules.alignment.x;
    for (const auto& [child, room] : line.cells) {
      const float bottom = top - line.size.y + (line.size.y - room.y) * rules.alignment.y;
      // Subtracting the rectangle's centre puts the child's middle in the middle of its room,
      // wherever its origin lies.
      child->SetLocalPosition(Vec2(left, bottom) + room / 2.0f - child->LocalRect().Center());
      left += room.x + rules.spacing.x;
    }
    top -= line.size.y + rules.spacing.y;
  }
}

void RebuildLayout(Node& node) {
  if (!node.IsActiveInHierarchy()) return;
  World::Current().InvalidateLayout();
  World::Current().Layout();
}

}  // namespace sous
