/*
 * Keeps timed lines and paints each as a thin filled rectangle in a space turned to run along it.
 */
#include "engine/draw/debug_lines.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/game_time.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"

namespace sous {

void DebugLines::Add(Vec2 from, Vec2 to, Color color, float seconds) {
  if (enabled) lines.push_back({from, to, color, Time().elapsed + seconds});
}

void DebugLines::Paint(Painter& painter) {
  // Strictly earlier, so a line of zero seconds survives a paint at the same elapsed time.
  std::erase_if(lines, [](const Line& line) { return line.until < Time().elapsed; });
  const Camera& camera = Camera::Main();
  for (const Line& line : lines) {
    const Vec2 along = line.to - line.from;
    const Transform local = MakeTransform(line.from, glm::degrees(std::atan2(along.y, along.x)));
    painter.Begin({.toScreen = camera.WorldToScreen() * local, .clip = {{}, camera.ScreenSize()}},
                  line.color, Blend::Normal);
    // Zoom is pixels per world unit, so its inverse keeps the line one pixel thick at any zoom.
    painter.Fill({{}, {glm::length(along), 1 / camera.Zoom()}});
  }
}

}  // namespace sous
