/*
 * Sets or tweens the alpha of the sprite renderers in a node's subtree, looked up anew at each
 * call.
 */
#include "game/common/fade_extensions.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace sous {

void FadeExtensions::FadeAll(Node& root, float alpha) {
  for (const auto& renderer : root.GetInSubtree<SpriteRenderer>()) renderer->SetAlpha(alpha);
}

void FadeExtensions::DOFade(Node& root, float alpha, float duration, float delay) {
  for (const auto& renderer : root.GetInSubtree<SpriteRenderer>()) {
    // Comes first, or an older tween would keep writing alpha against the new one.
    tween::Kill(*renderer);
    tween::Fade(renderer, alpha, duration).SetDelay(delay);
  }
}

}  // namespace sous
