#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ui/theme.h"

// The pieces that views are built from. Each function adds a last child to `parent`; lengths are
// in reference pixels with y up.

namespace sous {

/// Where a widget stands in its parent: see `At` and `Fill`.
struct Box {
  Vec2 anchor = anchor::kCenter;
  Vec2 offset{};
  Vec2 size{};
  std::optional<Insets> stretch;
};

/// With its centre at an offset from one place of the parent.
constexpr Box At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, offset, size, {}}; }
constexpr Box At(Vec2 offset, Vec2 size) { return At(anchor::kCenter, offset, size); }
/// Centred, or wherever the parent's layout group puts it.
constexpr Box Sized(Vec2 size) { return At({}, size); }
constexpr Box Fill(Insets insets = {}) { return {.stretch = insets}; }

Node& AddGroup(Node& parent, std::string name, const Box& box = Fill());
/// Covers the whole window, whatever its shape.
Node& AddCanvas(Node& parent, std::string name, int sortOrder);
/// The reference screen, centred on a canvas: always whole and in view.
Node& AddColumn(Node& canvas);
/// Lines its children up from left to right, or from top to bottom, around its centre.
Node& AddRow(Node& parent, const Box& box, float spacing);
Node& AddStack(Node& parent, const Box& box, float spacing);

/// An empty name leaves the picture for the logic to set.
Image& AddImage(Node& parent, std::string_view picture, const Box& box);
/// At the picture's own size.
Image& AddImage(Node& parent, std::string_view picture, Vec2 anchor, Vec2 offset);
Image& AddTiles(Node& parent, std::string_view picture, const Box& box = Fill());
Image& AddSolid(Node& parent, Color color, const Box& box = Fill());
/// Shrinks its text to fit the box.
Text& AddLabel(Node& parent, const TextStyle& style, std::string text, const Box& box);
/// As wide as its text, for a place in a row.
Text& AddFittedLabel(Node& parent, const TextStyle& style, std::string text);

/// A progress bar; the result is the image whose `fillAmount` shows the progress.
Image& AddBar(Node& parent, std::string_view track, std::string_view fill, const Box& box);
/// A pulsing marker on the parent's top right corner.
Node& AddNotice(Node& parent);
/// Rays that turn slowly behind a prize.
Image& AddSunburst(Node& parent, Color color, const Box& box);
/// A kitchen timer before a sunburst; the result is the number on its face.
Text& AddKitchenTimer(Node& parent, Vec2 anchor, Vec2 offset);
/// A sunken list that scrolls; its rows go under the result's `content`.
ScrollView& AddScrollList(Node& parent, const Box& box, float spacing);

}  // namespace sous
