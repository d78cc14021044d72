#pragma once

#include <memory>

#include "engine/core/enums.h"
#include "engine/core/math.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(GridType, XY_Plane, XZ_Plane)

/// Where the cells of a `GridSystem` lie. The world that is drawn is the plane of x and y.
class GridGeometry {
 public:
  class CoordinateConverter {
   public:
    virtual ~CoordinateConverter() = default;
    virtual Vec3 GridToWorld(int x, int y, Vec2 cellSize, Vec3 origin) const = 0;
    virtual Vec3 GridToWorldCenter(int x, int y, Vec2 cellSize, Vec3 origin) const = 0;
    virtual Vec2i WorldToGrid(Vec3 position, Vec2 cellSize, Vec3 origin) const = 0;
    virtual Vec3 Forward() const = 0;
  };

  class XYConverter : public CoordinateConverter {
   public:
    Vec3 GridToWorld(int x, int y, Vec2 cellSize, Vec3 origin) const override;
    Vec3 GridToWorldCenter(int x, int y, Vec2 cellSize, Vec3 origin) const override;
    Vec2i WorldToGrid(Vec3 position, Vec2 cellSize, Vec3 origin) const override;
    Vec3 Forward() const override { return {0, 0, 1}; }
  };

  /// Its cells are squares of the cell width.
  class XZConverter : public CoordinateConverter {
   public:
    Vec3 GridToWorld(int x, int y, Vec2 cellSize, Vec3 origin) const override;
    Vec3 GridToWorldCenter(int x, int y, Vec2 cellSize, Vec3 origin) const override;
    Vec2i WorldToGrid(Vec3 position, Vec2 cellSize, Vec3 origin) const override;
    Vec3 Forward() const override { return {0, -1, 0}; }
  };

  using Converter = std::shared_ptr<const CoordinateConverter>;

  /// `origin` is the corner of cell (0, 0). No converter means an `XYConverter`.
  GridGeometry(Vec2i gridSize, Vec2 cellSize, int border, Vec3 origin, Converter converter,
               bool drawLines);

  Vec2i GridSize() const { return gridSize; }
  Vec2 CellSize() const { return cellSize; }
  /// Only kept for the grid's user.
  int Border() const { return border; }
  Vec3 Origin() const { return origin; }

  bool IsValid(int x, int y) const { return x >= 0 && y >= 0 && x < gridSize.x && y < gridSize.y; }
  /// The cell's corner.
  Vec3 GetWorldPosition(int x, int y) const;
  Vec3 GetWorldPositionCenter(int x, int y) const;
  /// The cell may lie outside the grid.
  Vec2i GetXY(Vec3 position) const;
  Vec2i GetXY(Vec2 position) const { return GetXY(Vec3(position, origin.z)); }

  /// Debug lines that stay.
  void OnDrawGirdLines() const;
  /// The same for this frame only.
  void OnDrawGirdGizmos() const { DrawLines(0); }

 protected:
  /// None, with a warning, for a number that is no plane.
  static Converter ConverterFor(GridType plane);

 private:
  void DrawLines(float seconds) const;

  Vec2i gridSize;
  Vec2 cellSize;
  int border;
  Vec3 origin;
  Converter coordinateConverter;
};

}  // namespace sous
