#pragma once

#include <array>

#include <SDL_pixels.h>

#include "engine/core/math.h"

namespace sous {

/// SDL's software renderer draws a quad of two triangles that is an upright rectangle of one
/// colour, with its first corner at the top left, as a copy of a rectangle of the texture,
/// stretched where the sizes differ. Any other quad it draws as triangles. Corners as in a
/// `DrawQuad`, with y down.
bool IsCopiedInSoftware(const std::array<Vec2, 4>& corners, const std::array<SDL_Color, 4>& colors);

/// Into how many rows, and as many columns, a quad drawn as triangles in software must be cut for
/// each triangle to come out whole. That renderer finds the texel of a pixel from a product of the
/// triangle's area, in eighths of a pixel, and the texel of its last corner: in 32 bits, which a
/// large triangle far into its texture overflows, and then it reads from far outside the texture.
/// `farthestTexel` is the greatest of the quad's texels along each axis, in whole texels.
int SoftwareCuts(const std::array<Vec2, 4>& corners, Vec2 farthestTexel);

}  // namespace sous
