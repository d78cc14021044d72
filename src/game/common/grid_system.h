#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "game/common/grid_geometry.h"

namespace sous {

/// One value for each cell. Outside the grid, reading gives a default `T` and writing does nothing.
template <class T>
class GridSystem : public GridGeometry {
 public:
  using GridGeometry::GridGeometry;

  /// None for a number that is no plane.
  static std::optional<GridSystem> GenerateGrid(Vec2i gridSize, Vec2 cellSize, GridType plane,
                                                int border, Vec3 origin, bool drawLines) {
    Converter converter = ConverterFor(plane);
    if (!converter) return std::nullopt;
    return GridSystem(gridSize, cellSize, border, origin, std::move(converter), drawLines);
  }

  T GetValue(int x, int y) const { return IsValid(x, y) ? gridArray[IndexOf(x, y)] : T{}; }
  T GetValue(Vec3 position) const { return ValueOf(GetXY(position)); }
  T GetValue(Vec2 position) const { return ValueOf(GetXY(position)); }
  /// A cell is no world position, though it would turn into one unasked.
  T GetValue(Vec2i cell) const = delete;

  void SetValue(int x, int y, T value) {
    if (IsValid(x, y)) gridArray[IndexOf(x, y)] = std::move(value);
  }

 private:
  T ValueOf(Vec2i cell) const { return GetValue(cell.x, cell.y); }
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(x) * GridSize().y + y; }

  std::vector<T> gridArray = std::vector<T>(IndexOf(GridSize().x, 0));
};

}  // namespace sous
