#pragma once

#include <cstddef>

#include "engine/scene/node.h"

namespace sous {

/// Overrides how a node counts in its parent's layout group.
class LayoutElement : public Component {
 public:
  /// The node is given at least this much room, and is centred in it.
  Vec2 minSize{};
  bool ignoreLayout = false;
};

/// Lines up the active children of its node, from the top left. They keep their own sizes.
class LayoutGroup : public Component {
 public:
  struct Rules {
    /// Children in each line: 1 makes a column.
    std::size_t columns = kSingleRow;
    Vec2 spacing{};
    Insets padding;
    /// Where the children stand when there is room to spare, as an `anchor`.
    Vec2 alignment = anchor::kCenter;
    /// The node takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;
  };

  static constexpr std::size_t kSingleRow = ~std::size_t{0};

  explicit LayoutGroup(Rules rules) : rules(rules) {}

  Rules rules;

 private:
  void OnLayout() override;
};

/// Layout follows every change by the end of the frame; this is for those who cannot wait.
void RebuildLayout(Node& node);

}  // namespace sous
