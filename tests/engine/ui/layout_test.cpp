/*
 * Checks where canvases and layout groups put rectangles, with numbers that follow from the sizes,
 * padding and spacing given. Most checks let a frame pass after a change, because that is when the
 * layout is brought up to date; the last one asks for it directly.
 */
#include "engine/draw/camera.h"
#include "engine/engine_test.h"
#include "engine/ui/layout_group.h"

namespace sous {
namespace {

using UiLayoutTest = EngineTest;

Node& AddGroup(Node& parent, const LayoutGroup::Rules& rules) {
  return parent.AddChild("Group").Add<LayoutGroup>(rules).GetNode();
}

TEST_F(UiLayoutTest, ACanvasCoversAnyScreenAndShowsTheWholeReferenceScreen) {
  Node& canvas = AddCanvas();
  Node& corner = canvas.AddChild("Corner").Place(anchor::kBottomRight, {}, {});
  // The smaller ratio of screen to reference sets the scale. For 540 x 1200 that is 0.5, not
  // 0.625, and the canvas grows to 1080 x 2400.
  const std::pair<Vec2i, Vec2> cases[] = {
      {{1080, 1920}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{1280, 480}, {5120, 1920}}};
  for (const auto& [screen, size] : cases) {
    device.screen.SetSize(screen);
    Frames();
    EXPECT_THAT(canvas.Size(), IsNear(size.x, size.y));
    // Screen y grows downwards and world y upwards, hence the opposite signs for one corner.
    EXPECT_THAT(ScreenPointOf(corner), IsNear(screen.x, screen.y));
    EXPECT_THAT(corner.Position() * kPixelsPerUnit, IsNear(size.x / 2, -size.y / 2));
  }
}

TEST_F(UiLayoutTest, AGridBreaksIntoLinesAndClosesUpWhenAChildLeaves) {
  Node& grid = AddGroup(Scene(), {.columns = 2,
                                  .spacing = {10, 20},
                                  .padding = {.left = 5, .top = 15},
                                  .alignment = anchor::kTopLeft,
                                  .fitHeight = true});
  grid.SetPivot(anchor::kTopLeft).SetSize({500, 0});
  Node& first = grid.AddChild("First").SetSize({100, 40});
  Node& free = grid.AddChild("Free").SetSize({900, 900});
  free.Add<LayoutElement>().ignoreLayout = true;
  Node& second = grid.AddChild("Second").SetSize({20, 20});
  second.Add<LayoutElement>().minSize = {60, 60};
  const Node& third = grid.AddChild("Third").SetSize({100, 40}).SetPivot(anchor::kBottomLeft);
  Frames();
  // Second counts as 60 x 60 by its least size, so its centre is at x = 5 + 100 + 10 + 30. The
  // first line is 60 high, and Third's bottom lies at 15 + 60 + 20 + 40 = 135. Free takes no cell
  // and stays in the centre of the grid.
  EXPECT_THAT(first.LocalPosition(), IsNear(55, -35));
  EXPECT_THAT(second.LocalPosition(), IsNear(145, -45));
  EXPECT_THAT(third.LocalPosition(), IsNear(5, -135));
  EXPECT_THAT(free.LocalPosition(), IsNear(250, -67.5f));
  EXPECT_THAT(grid.Size(), IsNear(500, 135));

  first.SetActive(false);
  Frames();
  // Third moves up beside Second, at x = 5 + 60 + 10.
  EXPECT_THAT(third.LocalPosition(), IsNear(75, -55));
  second.Destroy();
  Frames();
  EXPECT_THAT(grid.Size(), IsNear(500, 55));
}

TEST_F(UiLayoutTest, ASizeIsHandedUpThroughNestedGroupsOnDemand) {
  const LayoutGroup::Rules snug{.padding = Insets::All(5), .fitWidth = true, .fitHeight = true};
  Node& outer = AddGroup(Scene(), snug);
  AddGroup(AddGroup(outer, snug), snug).AddChild("Core").SetSize({100, 10});
  RebuildLayout(outer);
  // Three groups each add 5 on every side: 100 + 30 and 10 + 30.
  EXPECT_THAT(outer.Size(), IsNear(130, 40));
}

}  // namespace
}  // namespace sous
