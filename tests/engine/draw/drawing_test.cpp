/*
 * Checks what the renderers, images, masks and particles put into the frame's list of draw items.
 * The fixture sets up a canvas at one pixel for each reference pixel, so expected corners can be
 * worked out by hand from the centre of the screen. Many tests compare the total area covered
 * instead of single quads, which catches both gaps and overlaps.
 */
#include <stdexcept>

#include "engine/draw/mask.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// On a screen with one pixel for each reference pixel, whose middle is (540, 960).
class DrawingTest : public EngineTest {
 public:
  DrawingTest() {
    device.screen.SetSize({1080, 1920});
    // The canvas is a member and so was made before the size changed; it gets a frame to take on
    // the new one.
    Frames();
  }

  Image& AddImage(Sprite sprite, Vec2 size, Image::Mode mode = Image::Mode::Fit) {
    return canvas.AddChild("Image").SetSize(size).Add<Image>(sprite, mode);
  }

  static Rect AreaOf(const DrawQuad& quad) { return {quad.corners[0], quad.corners[2]}; }

  /// In square pixels, each weighted with its opacity.
  float CoveredArea() {
    float covered = 0;
    for (const DrawQuad& quad : Drawn<DrawQuad>()) {
      // Takes the first corner's opacity for the whole quad. Overlapping quads count twice, and
      // clips are not considered.
      covered += AreaOf(quad).Size().x * AreaOf(quad).Size().y * quad.colors[0].a;
    }
    return covered;
  }

  Node& canvas = AddCanvas();
  const Sprite square{"ui/notice"};
};

TEST_F(DrawingTest, GoesBySortOrderThenByHierarchyWithInheritedAlpha) {
  const auto add = [&](Node& parent, float alpha) -> Node& {
    Node& node = parent.AddChild("Sprite");
    node.Add<SpriteRenderer>(square).SetAlpha(alpha);
    return node;
  };
  Node& top = add(Scene(), 1).SetSortOrder(1);
  // The group dims its own node as well as the children: 1 * 0.5 and 0.5 * 0.5 give the last two
  // values.
  top.Add<CanvasGroup>().SetAlpha(0.5f);
  add(top, 0.5f);
  add(Scene(), 0.1f);
  add(Scene(), 0.2f).MoveToFirstSibling();
  add(Scene(), 0.3f).SetActive(false);
  add(Scene(), 0.4f).Destroy();

  std::vector<float> alphas;
  for (const DrawQuad& quad : Drawn<DrawQuad>()) alphas.push_back(quad.colors[0].a);
  // The sprite moved to the front of its siblings comes first, and the one with sort order 1 comes
  // last with its child, though it was added before the others. Hidden and destroyed ones are
  // absent.
  EXPECT_THAT(alphas, ElementsAre(0.2f, 0.1f, 0.5f, 0.25f));
}

TEST_F(DrawingTest, APictureKeepsItsShapeAndFillsFromTheLeft) {
  // The square picture fits as 100 by 100 in the middle, from x = 490 to 590. A quarter of that
  // ends at 515, and the source is cut to the same quarter so that nothing is squeezed.
  AddImage(square, {400, 100}).fillAmount = 0.25f;
  const DrawQuad quad = Drawn<DrawQuad>().at(0);
  EXPECT_THAT(quad.corners, ElementsAre(IsNear(490, 910), IsNear(515, 910), IsNear(515, 1010),
                                        IsNear(490, 1010)));
  EXPECT_EQ(quad.source, (Rect{{0, 0}, {0.25f, 1}}));
}

TEST_F(DrawingTest, SlicesAndTilesCoverTheirRectangleExactly) {
  const Sprite sliced("ui/button_green");
  const Insets border = sliced.GetPicture()->slice;
  Image& image = AddImage(sliced, {600, 300});
  const auto quads = Drawn<DrawQuad>();
  // The first quad is the bottom left corner and the last the top right one; both keep the size of
  // the picture's border however large the image is.
  EXPECT_THAT(AreaOf(quads.front()).Size(), IsNear(border.left, border.bottom));
  EXPECT_THAT(AreaOf(quads.back()).Size(), IsNear(border.right, border.top));

  for (const Image::Mode mode : {Image::Mode::Fit, Image::Mode::Tile}) {
    // The sizes include one that is no whole number of tiles in both directions for most pictures,
    // a narrow one and an empty one.
    for (const Vec2 size : {Vec2(610, 333), Vec2(20, 300), Vec2(0, 0)}) {
      image.mode = mode;
      image.GetNode().SetSize(size);
      EXPECT_NEAR(CoveredArea(), size.x * size.y, 1);
    }
  }
}

TEST_F(DrawingTest, AMaskClipsItsChildrenAndNothingAfterThem) {
  Node& window = canvas.AddChild("Window").SetSize({100, 100}).Add<Mask>().GetNode();
  AddImage(square, {500, 500}).GetNode().SetParent(window);
  // Lies beyond the window's upper edge and yields no quad, hence two quads for three images.
  window.AddChild("Outside").Place(anchor::kTop, {0, 99}, {50, 50}).Add<Image>(square);
  AddImage(square, {500, 500});
  const auto clips = Drawn<DrawClip>();
  ASSERT_THAT(clips, SizeIs(2));
  EXPECT_THAT(clips[0].area.min, IsNear(490, 910));
  // The second clip gives the whole screen back, without which the image after the window would be
  // cut too.
  EXPECT_THAT(clips[1].area.Size(), IsNear(1080, 1920));
  EXPECT_THAT(Drawn<DrawQuad>(), SizeIs(2));
}

TEST_F(DrawingTest, AnUnmaskLayerIsOpenOverItsFirstActiveWindow) {
  auto& layer = canvas.AddChild("Layer").SetSize({400, 400}).Add<UnmaskImage>(Sprite());
  // The hidden window comes first and must be skipped; the open one cuts 100 by 200 out of the
  // layer.
  layer.windows = {canvas.AddChild("Hidden").SetSize({300, 300}).SetActive(false),
                   canvas.AddChild("Open").Place(anchor::kCenter, {50, 20}, {100, 200})};
  EXPECT_NEAR(CoveredArea(), 400 * 400 - 100 * 200, 1);
  // Leaves an empty handle in the list, which must count as no window.
  layer.windows.back()->Destroy();
  EXPECT_NEAR(CoveredArea(), 400 * 400, 1);
}

TEST_F(DrawingTest, ABurnEatsThePictureSteadily) {
  auto& renderer = Scene().AddChild("Burning").Add<SpriteRenderer>(square);
  float left = CoveredArea();
  EXPECT_NEAR(left, square.Size().x * square.Size().y, 1);
  for (const float burn : {0.5f, 0.7f, 1.0f}) {
    renderer.burn = burn;
    // Less must be left at each step, down to nothing at 1.
    EXPECT_LT(CoveredArea(), left);
    left = CoveredArea();
  }
  EXPECT_EQ(left, 0);
}

TEST_F(DrawingTest, AGraphicThatFailsCostsOnlyItself) {
  struct Faulty : Graphic {
    void Paint(Painter& /*painter*/) override { throw std::runtime_error("paint"); }
  };
  canvas.AddChild("Faulty").Add<Faulty>();
  AddImage(square, {50, 50});
  EXPECT_THAT(Drawn<DrawQuad>(), SizeIs(1));
  // The exception is logged and not passed on, so the test has to announce it.
  ExpectException("paint");
}

TEST_F(DrawingTest, ParticlesFlyDieAndStartAfreshWhenEnabled) {
  Node& node = canvas.AddChild("Sparks");
  node.Add<ParticleSystem>(Emitter{.sprites = {square},
                                   .burst = 3,
                                   .rate = 10,
                                   .duration = 0.55f,
                                   .speed = {100, 100},
                                   .direction = {90, 90}});
  Wait(0.75f);
  const auto quads = Drawn<DrawQuad>();
  // Three from the burst and five more at 0.1 s intervals until emission ends at 0.55 s.
  ASSERT_THAT(quads, SizeIs(8));
  // The oldest has flown up for 0.75 s at 100 pixels a second: 960 - 75.
  EXPECT_THAT(AreaOf(quads[0]).Center(), IsNear(540, 885));
  EXPECT_LT(quads[0].colors[0].a, 1);

  node.SetActive(false).SetActive(true);
  // Only the new burst is there; the old particles are gone.
  EXPECT_THAT(Drawn<DrawQuad>(), SizeIs(3));
  Wait(1.6f);
  EXPECT_THAT(Drawn<DrawQuad>(), IsEmpty());
}

}  // namespace
}  // namespace sous
