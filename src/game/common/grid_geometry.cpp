/*
 * Maps grid cells to world positions and back, and draws the grid's outline as debug lines. The
 * geometry holds size, cell size and origin, and hands them to a converter that decides which
 * world axes the grid lies along. The converter is fixed at construction, and the line drawing
 * goes through it too, so lines and positions agree on either plane.
 */
#include "game/common/grid_geometry.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/draw/debug_lines.h"
#include "game/common/number_extensions.h"

namespace sous {
namespace {

constexpr Color kLineColor{1, 0, 0, 1};
constexpr float kLineSeconds = 1000;

int CellIndex(float distance, float cellLength) {
  // Floor keeps positions before the origin out of cell 0: a distance of -0.5 with cells of 1
  // gives -1, where a plain cast would give 0.
  return NumberExtensions::Int(std::floor(distance / cellLength));
}

}  // namespace

Vec3 GridGeometry::XYConverter::GridToWorld(int x, int y, Vec2 cellSize, Vec3 origin) const {
  return origin + Vec3(Vec2(x, y) * cellSize, 0);
}

Vec3 GridGeometry::XYConverter::GridToWorldCenter(int x, int y, Vec2 cellSize, Vec3 origin) const {
  return GridToWorld(x, y, cellSize, origin) + Vec3(cellSize / 2.0f, 0);
}

Vec2i GridGeometry::XYConverter::WorldToGrid(Vec3 position, Vec2 cellSize, Vec3 origin) const {
  const Vec3 offset = position - origin;
  return {CellIndex(offset.x, cellSize.x), CellIndex(offset.y, cellSize.y)};
}

Vec3 GridGeometry::XZConverter::GridToWorld(int x, int y, Vec2 cellSize, Vec3 origin) const {
  // Grid y runs along world z, and `cellSize.y` is ignored.
  return origin + Vec3(x, 0, y) * cellSize.x;
}

Vec3 GridGeometry::XZConverter::GridToWorldCenter(int x, int y, Vec2 cellSize, Vec3 origin) const {
  return GridToWorld(x, y, cellSize, origin) + Vec3(1, 0, 1) * (cellSize.x / 2);
}

Vec2i GridGeometry::XZConverter::WorldToGrid(Vec3 position, Vec2 cellSize, Vec3 origin) const {
  const Vec3 offset = position - origin;
  // Divides z by the cell width as well, to stay the inverse of `GridToWorld`.
  return {CellIndex(offset.x, cellSize.x), CellIndex(offset.z, cellSize.x)};
}

// Negative sizes become 0, which leaves a grid without valid cells. The converter must be set
// before the body runs, since drawing calls it.
GridGeometry::GridGeometry(Vec2i gridSize, Vec2 cellSize, int border, Vec3 origin,
                           Converter converter, bool drawLines)
    : gridSize(glm::max(gridSize, 0)),
      cellSize(cellSize),
      border(border),
      origin(origin),
      coordinateConverter(converter ? std::move(converter) : ConverterFor(GridType::XY_Plane)) {
  if (drawLines) OnDrawGirdLines();
}

Vec3 GridGeometry::GetWorldPosition(int x, int y) const {
  return coordinateConverter->GridToWorld(x, y, cellSize, origin);
}

Vec3 GridGeometry::GetWorldPositionCenter(int x, int y) const {
  return coordinateConverter->GridToWorldCenter(x, y, cellSize, origin);
}

Vec2i GridGeometry::GetXY(Vec3 position) const {
  return coordinateConverter->WorldToGrid(position, cellSize, origin);
}

void GridGeometry::OnDrawGirdLines() const { DrawLines(kLineSeconds); }

GridGeometry::Converter GridGeometry::ConverterFor(GridType plane) {
  if (plane == GridType::XY_Plane) return std::make_shared<XYConverter>();
  if (plane == GridType::XZ_Plane) return std::make_shared<XZConverter>();
  LogWarning("Not handle");
  // The constructor would take null as the XY plane, so `GridSystem::GenerateGrid` tests for it
  // beforehand.
  return nullptr;
}

void GridGeometry::DrawLines(float seconds) const {
  const auto line = [&](Vec2i from, Vec2i to) {
    DebugLines::Current().Add(GetWorldPosition(from.x, from.y), GetWorldPosition(to.x, to.y),
                              kLineColor, seconds);
  };
  for (int x = 0; x < gridSize.x; ++x) {
    for (int y = 0; y < gridSize.y; ++y) {
      line({x, y}, {x, y + 1});
      line({x, y}, {x + 1, y});
    }
  }
  // Each cell drew only its two edges at the low x and low y sides, so shared edges are not
  // doubled. These two close the far sides: a 2 by 1 grid has 4 lines from the loop and 6 in all.
  line({0, gridSize.y}, gridSize);
  line({gridSize.x, 0}, gridSize);
}

}  // namespace sous
