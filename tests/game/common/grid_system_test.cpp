#include "game/common/grid_system.h"

#include "engine/draw/debug_lines.h"
#include "support/app_test.h"

namespace sous {
namespace {

using Grids = AppTest;

constexpr Vec3 kOrigin{-4, 10, 3};

GridSystem<int> MakeGrid(GridType plane, bool drawLines = false) {
  return GridSystem<int>::GenerateGrid({3, 2}, {1, 2}, plane, 0, kOrigin, drawLines).value();
}

TEST_F(Grids, EachCellHoldsItsOwnValueAndTheOutsideNone) {
  auto grid = MakeGrid(GridType::XY_Plane);
  const auto mark = [](int x, int y) { return 100 + 10 * x + y; };
  for (int x = -1; x <= 3; ++x) {
    for (int y = -1; y <= 2; ++y) {
      EXPECT_EQ(grid.GetValue(x, y), 0);
      grid.SetValue(x, y, mark(x, y));
    }
  }
  for (int x = -1; x <= 3; ++x) {
    for (int y = -1; y <= 2; ++y) {
      const int expected = x >= 0 && x < 3 && y >= 0 && y < 2 ? mark(x, y) : 0;
      EXPECT_EQ(grid.GetValue(grid.GetWorldPositionCenter(x, y)), expected) << x << ',' << y;
    }
  }
}

TEST_F(Grids, CellsAndWorldPositionsConvertOnBothPlanes) {
  const std::tuple<GridType, Vec3, Vec3> cases[] = {
      {GridType::XY_Plane, {2, 2, 0}, {2.5f, 3, 0}},
      {GridType::XZ_Plane, {2, 0, 1}, {2.5f, 0, 1.5f}},
  };
  for (const auto& [plane, corner, center] : cases) {
    const auto grid = MakeGrid(plane);
    EXPECT_EQ(grid.GetWorldPosition(2, 1), kOrigin + corner);
    EXPECT_EQ(grid.GetWorldPositionCenter(2, 1), kOrigin + center);
    EXPECT_EQ(grid.GetXY(kOrigin + corner), Vec2i(2, 1));
    EXPECT_EQ(grid.GetXY(kOrigin - 0.01f), Vec2i(-1, -1));
  }

  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange)
  EXPECT_FALSE(GridSystem<int>::GenerateGrid({1, 1}, {1, 1}, GridType{2}, 0, {}, false));
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Not handle"));
}

TEST_F(Grids, DebugLinesCoverEveryEdgeOnceWhenAskedFor) {
  DebugLines::Current().enabled = true;
  MakeGrid(GridType::XY_Plane);
  MakeGrid(GridType::XY_Plane, true);
  float length = 0;
  for (const auto& line : DebugLines::Current().Lines()) length += distance(line.from, line.to);
  EXPECT_EQ(length, 3 * 3 + 4 * 4);
}

}  // namespace
}  // namespace sous
