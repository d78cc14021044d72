#pragma once

#include "engine/scene/node.h"

namespace sous {

/// The silver and the gold counter side by side, beginning at `offset` from the parent's top left.
/// With `showPlus` they are wider and invite a tap.
Node& AddCoinCounters(Node& parent, Vec2 offset, bool showPlus);

/// Lets any label show a coin as `<sprite name="GoldCoin">`.
void RegisterCoinSprites();

}  // namespace sous
