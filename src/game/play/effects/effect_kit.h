#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/draw/particle_system.h"
#include "game/ui/kit/widgets.h"

// The pieces that effects are built from. Each plays from its start whenever it is shown.

namespace sous {

inline constexpr Color kWarmLight = Color::Hex(0xffe9a8);

/// In degrees.
namespace heading {
inline constexpr float kRight = 0;
inline constexpr float kUp = 90;
inline constexpr float kLeft = 180;
inline constexpr float kDown = 270;
}  // namespace heading

/// A space in reference pixels over the board, with its origin on the world's.
Node& AddEffectLayer(Node& scene, std::string name);
/// A node that shows only that many seconds after its parent does.
Node& AddDelayed(Node& parent, float delay);

/// One for each ingredient.
std::vector<Color> FoodColors();
/// A burst that is over in about half a second.
Emitter Sparks(Vec2 area, Spread speed);
ParticleSystem& AddParticles(Node& parent, Emitter emitter);
/// A picture that swells along the two curves and fades.
Image& AddFlash(Node& parent, std::string_view picture, Curve scaleX, Curve scaleY, Curve alpha);
/// A ring that grows to `reach` times its size.
Image& AddShockwave(Node& parent, float reach);
/// An arrow that keeps nudging along its heading.
Node& AddPointingArrow(Node& parent, const Box& box, float degrees);

}  // namespace sous
