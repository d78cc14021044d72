/*
 * Draws small scenes through SDL's OpenGL and software renderers and reads the pixels back. The
 * pictures are made by the tests in plain colours, so that a seam, a blur or a wrong choice of
 * copy changes a count of pixels. Most tests place boxes in a node whose units are screen pixels,
 * render, and count one colour. Two others compare a frame of which only the changed part was
 * drawn with the same frame drawn whole, the second on a real X server while its window is hidden
 * and resized.
 */
#include "platform/render/renderer.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>

#include "engine/draw/mask.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/assets/files.h"
#include "platform/render/window.h"
#include "sandbox/scoped_variable.h"
#include "sandbox/temp_folder.h"
#include "sandbox/virtual_display.h"
#include "support/app_test.h"

// Last: X's names are macros, some as plain as `None`.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace sous {

// Stands outside the unnamed namespace because GoogleTest finds it through the namespace of Pixel.
void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

/// Pictures of 40 x 40 reference pixels in which every fault of the renderer shows.
struct TestPictures {
  TestPictures() {
    // Name, width, height and four borders: only `frame` has borders, which make it a picture to
    // be sliced.
    folder.Write("art/pictures.txt",
                 "white 40 40 0 0 0 0\nframe 40 40 12 12 12 12\ndot 40 40 0 0 0 0\n"
                 "scale 40 40 0 0 0 0\nstripes 40 40 0 0 0 0\nbroken 40 40 0 0 0 0\n");
    // No more than the start of a PNG signature, and the only copy of `broken`, so it fails when
    // it is drawn and not when the library is opened.
    folder.Write("art/broken@50.png", "\x89PNG");
    create_symlink(FindAssetFolder() / "fonts", folder.Path() / "fonts");
    // The key is the percentage at which a copy is baked. For a picture of 40 the sides are 10,
    // 20, 40 and 80 pixels, and in `scale` each copy has a colour of its own, which shows on
    // screen which one was taken.
    const std::map<int, Pixel> marks{
        {25, kRedPixel}, {50, kGreenPixel}, {100, kBluePixel}, {200, kWhitePixel}};
    for (const auto& [percent, mark] : marks) {
      const int side = 40 * percent / 100;
      const auto bake = [&](std::string_view name, auto pixelAt) {
        Bitmap bitmap{Vec2i(side)};
        for (int i = 0; i < side * side; ++i) bitmap.Data()[i] = pixelAt(i % side, i / side);
        bitmap.SavePng(folder.Path() / fmt::format("art/{}@{}.png", name, percent));
      };
      for (const char* name : {"white", "frame"}) bake(name, [](int, int) { return kWhitePixel; });
      bake("scale", [&](int, int) { return mark; });
      // Columns of one pixel, the finest pattern there is: the least shift or stretch between
      // pixels turns them grey.
      bake("stripes", [](int x, int) { return x % 2 ? kWhitePixel : kBlackPixel; });
      // White in one half, cut along a diagonal, and clear in the other. Where a renderer mixes
      // the colour of the clear half into the edge, a dark fringe appears.
      bake("dot", [&](int x, int y) { return x + y < side ? kWhitePixel : Pixel{}; });
    }
  }

  TempFolder folder;
};

/// On a screen of a tenth of the reference size, through each of SDL's two ways to draw.
class Rendering : TestPictures, public AppTest, public testing::WithParamInterface<const char*> {
 protected:
  Rendering() : AppTest({.assetFolder = folder.Path(), .screenSize = {108, 192}}) {}

  /// A node whose units are screen pixels.
  Node& AddBox(Vec2 size, Vec2 offset = {}) {
    return pixels.AddChild("Box").Place(anchor::kCenter, offset, size);
  }

  Image& AddFill(Vec2 size, Color color) {
    Image& image = AddBox(size).Add<Image>(Sprite(), Image::Mode::Solid);
    image.color = color;
    return image;
  }

  /// How many pixels of the frame are within rounding of the colour.
  int Count(Pixel wanted) {
    const Bitmap frame = Render();
    return std::ranges::count_if(
        std::span(frame.Data(), frame.Size().x * frame.Size().y), [wanted](Pixel pixel) {
          return std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) +
                     std::abs(pixel.b - wanted.b) <=
                 12;
        });
  }

  static constexpr Vec2 kWholeScreen{108, 192};
  static constexpr int kAllPixels = 108 * 192;

  ScopedVariable driver{"SDL_RENDER_DRIVER", GetParam()};
  // The canvas has ten units for each screen pixel, as the screen is a tenth of the reference
  // size, and the scale of 10 makes up for it.
  Node& pixels = AddCanvas().AddChild("Pixels").SetLocalScale(10);
};

TEST_P(Rendering, NoSeamOrFringeShowsAtAnyScaleOrOffset) {
  for (const float scale : {0.25f, 0.37f, 0.5f, 0.81f, 1.0f, 3.3f}) {
    for (const float offset : {0.0f, 0.3f, 0.5f}) {
      SCOPED_TRACE(fmt::format("scale {}, offset {}", scale, offset));
      // Each has the other pictures beside it on the texture.
      AddBox(Vec2(40 * scale)).Add<Image>(Sprite("stripes"));
      // Everything below the white picture is black, so a seam shows as a dark pixel and lowers
      // the count.
      AddFill(kWholeScreen, kBlack);
      // Three pixels larger than the screen, it reaches 1.5 over each edge, so even the offset of
      // 0.5 leaves no pixel of the ground bare.
      Image& image = AddBox(kWholeScreen + 3.0f, Vec2(offset)).Add<Image>(Sprite("frame"));
      image.patternScale = scale;
      EXPECT_EQ(Count(kWhitePixel), kAllPixels) << "sliced";

      image.sprite = Sprite("white");
      image.mode = Image::Mode::Tile;
      EXPECT_EQ(Count(kWhitePixel), kAllPixels) << "tiled";

      // White on white, and clear elsewhere: if the turned picture can be seen at all, its edge
      // has taken on a wrong colour.
      AddBox(Vec2(40 * scale), Vec2(offset)).SetRotation(20).Add<Image>(Sprite("dot"));
      EXPECT_EQ(Count(kWhitePixel), kAllPixels) << "with a clear part";
      // Empties the node, so that the next scale and offset start from nothing.
      for (const Ref<Node>& box : pixels.Children()) box->Destroy();
    }
  }
}

TEST_P(Rendering, APictureTurnedAndFarLargerThanTheScreenCoversIt) {
  // Each of its triangles holds hundreds of times the screen, and a far corner of its texture.
  AddBox(Vec2(4000)).SetRotation(20).Add<Image>(Sprite("white"));
  EXPECT_EQ(Count(kWhitePixel), kAllPixels);
}

TEST_P(Rendering, AFrameDrawnWhereItChangedLooksAsWhenDrawnWhole) {
  // A second renderer with the same assets and the same size. It is told to draw everything anew
  // each time, so it cannot carry over a mistake from an earlier frame.
  Window whole("offscreen", Vec2i(kWholeScreen), device.assets);
  const auto expectAlike = [&](const std::string& moment) {
    const Bitmap changed = Render();
    whole.GetRenderer().RedrawWhole();
    whole.GetRenderer().Draw(Draw());
    const Bitmap drawnWhole = whole.GetRenderer().ReadPixels();
    // Adds up 1 for each pair of pixels that differ. No tolerance is given, unlike in Count: both
    // ways have to round alike.
    EXPECT_EQ(std::transform_reduce(changed.Data(), changed.Data() + kAllPixels, drawnWhole.Data(),
                                    0, std::plus<>(), std::not_equal_to<>()),
              0)
        << moment;
  };
  // Stretched, so that which of its stripes a pixel shows hangs on rounding.
  AddBox({101, 185}).Add<Image>(Sprite("stripes"));
  Node& dot = AddBox({3, 3}, {-30, -60});
  dot.Add<Image>(Sprite(), Image::Mode::Solid).color = Color::Hex(0xff0000);
  Node& mask = AddBox({20, 20}, {0, 50}).Add<Mask>().GetNode();
  mask.AddChild("Inside")
      .Place(anchor::kCenter, {}, kWholeScreen)
      .Add<Image>(Sprite("white"))
      .color = Color::Hex(0x0000ff);
  expectAlike("the first frame");
  for (int step = 1; step <= 5; ++step) {
    // The step is not a whole number, so the dot falls differently across the pixels each time,
    // and the place that it left must be restored as well.
    dot.SetAnchoredPosition(dot.AnchoredPosition() + Vec2(7.3f, 3.1f));
    expectAlike(fmt::format("a dot moved over a stretched picture, step {}", step));
  }
  for (int step = 1; step <= 5; ++step) {
    // What the mask holds stays as it was: only its clip changes.
    mask.SetSize(mask.Size() + Vec2(step % 2 ? 9 : -4, 3));
    expectAlike(fmt::format("a mask resized, step {}", step));
  }
}

/// What an X server shows at that place, from the dump of its screen that it keeps: a header of
/// 32-bit fields, most significant byte first, a colour map, and then 32-bit pixels.
Bitmap ShownOnScreen(const VirtualDisplay& display, Vec2i place, Vec2i size) {
  std::ifstream file(display.ScreenFile(), std::ios::binary);
  const std::vector<unsigned char> dump{std::istreambuf_iterator<char>(file), {}};
  // Puts four bytes together by hand, whatever the byte order of this machine: 0, 0, 1, 0 gives
  // 256. A dump that is too short makes `at` throw.
  const auto word = [&](std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8U) | dump.at(offset + i);
    return value;
  };
  constexpr std::size_t kHeaderSize = 0;
  // The number of a field times 4 is its offset in bytes, here 48 for the length of a line.
  constexpr std::size_t kBytesPerLine = 12 * 4;
  constexpr std::size_t kColors = 19 * 4;
  constexpr std::size_t kColorSize = 12;
  // The pixels begin after the header and the colour map, whose lengths both come from the dump
  // itself.
  const std::size_t pixels = word(kHeaderSize) + (word(kColors) * kColorSize);
  Bitmap shown(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Goes down by the line length that the dump states, which need not be the width times 4.
      const std::size_t at = pixels + ((y + place.y) * word(kBytesPerLine)) + ((x + place.x) * 4);
      // Blue, green and red, as the server's own order goes.
      shown.At(x, y) = {dump.at(at + 2), dump.at(at + 1), dump.at(at), 255};
    }
  }
  return shown;
}

/// Where the X server has a window and how large it is there, whatever SDL has been told yet.
Rect OnServer(Display* display, ::Window window) {
  ::Window root = 0;
  Vec2i place{};
  Vec2i size{};
  unsigned border = 0;
  unsigned depth = 0;
  // X gives the place relative to the window's parent, which is the whole screen as long as no
  // window manager has put a frame around it. The casts let it write its unsigned sizes into the
  // signed fields.
  XGetGeometry(display, window, &root, &place.x, &place.y, reinterpret_cast<unsigned*>(&size.x),
               reinterpret_cast<unsigned*>(&size.y), &border, &depth);
  return {Vec2(place), Vec2(place + size)};
}

/// Between two frames, and while one is drawn: after SDL was last heard, before it is shown.
struct Resizes {
  std::string moment;
  std::vector<Vec2i> between;
  std::vector<Vec2i> whileDrawn;
};

// Resizes the window through a second connection to the server, at moments that SDL cannot know
// of, and compares what the server really shows with the same draw list drawn whole in a window of
// the frame's size. Each step hands over the waiting events, moves a dot, draws, resizes again if
// the step says so, and presents.
TEST_P(Rendering, AWindowShowsEachFrameAsWhenDrawnWholeWhileItIsHiddenOrResized) {
  constexpr Vec2i kFirst{kWholeScreen};
  // From 108 x 192 this makes 138 x 242, then 96 x 152 for the smaller and 148 x 172 for the wider
  // one, which grows one way and shrinks the other.
  constexpr Vec2i kLarger = kFirst + Vec2i(30, 50);
  constexpr Vec2i kSmaller = kFirst - Vec2i(12, 40);
  constexpr Vec2i kWider{kFirst.x + 40, kFirst.y - 20};
  const std::vector<Resizes> steps{
      {"the first frame", {}, {}},
      {"a dot moved", {}, {}},
      {"larger", {kLarger}, {}},
      {"smaller", {kSmaller}, {}},
      {"several between two frames", {kLarger, kWider, kFirst}, {}},
      {"larger and back within a burst", {kLarger, kFirst}, {}},
      {"smaller and back within a burst", {kSmaller, kFirst, kSmaller, kFirst}, {}},
      {"larger while drawn", {}, {kLarger}},
      {"the frame after", {}, {}},
      {"smaller while drawn", {}, {kSmaller}},
      {"back while drawn", {}, {kLarger, kFirst}},
      {"between and while drawn", {kWider}, {kSmaller, kLarger}},
      {"the frame after that", {}, {}},
  };

  // The display has to be there before any window is opened, and it keeps its screen in a file,
  // which ShownOnScreen reads.
  const VirtualDisplay display(VirtualDisplay::kWidth, VirtualDisplay::kHeight,
                               VirtualDisplay::Screen::InFile);
  Window shown("x11", kFirst, device.assets);
  SDL_SysWMinfo info{};
  // SDL compares this version with its own before it fills in the rest, so it must be set before
  // the call.
  SDL_VERSION(&info.version);
  ASSERT_EQ(SDL_GetWindowWMInfo(shown.Get(), &info), SDL_TRUE);
  Display* const sdl = info.info.x11.display;
  const ::Window window = info.info.x11.window;
  // As a player's tools would resize it, from outside.
  const Owned<Display, XCloseDisplay> outside(XOpenDisplay(nullptr));
  SDL_SetWindowPosition(shown.Get(), 0, 0);
  SDL_ShowWindow(shown.Get());
  // Drawn whole at each size that a frame has, in windows that keep their size.
  std::map<std::pair<int, int>, std::unique_ptr<Window>> wholeAt;
  const auto drawnWhole = [&](const DrawList& list, Vec2i size) {
    // One window is kept for each size and used again when the size returns, so that a reference
    // window itself is never resized.
    auto& whole = wholeAt[{size.x, size.y}];
    if (!whole) whole = std::make_unique<Window>("x11", size, device.assets);
    whole->GetRenderer().RedrawWhole();
    whole->GetRenderer().Draw(list);
    return whole->GetRenderer().ReadPixels();
  };
  const auto resize = [&](const std::vector<Vec2i>& sizes) {
    for (const Vec2i size : sizes) {
      XResizeWindow(outside.get(), window, size.x, size.y);
      // Makes the server carry out each size before the next is asked for, so that the window
      // really passes through all of them.
      XSync(outside.get(), False);
    }
  };
  AddBox({101, 185}).Add<Image>(Sprite("stripes"));
  Node& dot = AddBox({3, 3}, {-30, -60});
  dot.Add<Image>(Sprite(), Image::Mode::Solid).color = Color::Hex(0xff0000);
  // Once as they come, and again after the window was hidden and shown.
  for (const bool isHidden : {false, true}) {
    if (isHidden) {
      SDL_HideWindow(shown.Get());
      SDL_ShowWindow(shown.Get());
    }
    for (const Resizes& step : steps) {
      const std::string moment = fmt::format("{}{}", step.moment, isHidden ? ", shown again" : "");
      resize(step.between);
      // The game answers all that the server has told by the time a frame begins.
      XSync(sdl, False);
      // XSync was called with False, which leaves the arrived events in the queue for this loop;
      // True would throw them away.
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) shown.GetRenderer().Handle(event);
      dot.SetAnchoredPosition(dot.AnchoredPosition() + Vec2(7.3f, 13.1f));
      // Sends the dot back to its start when it would leave the top. With 13.1 a step from -60
      // that happens at the twelfth move, at 97.2, past the edge at 96.
      if (dot.AnchoredPosition().y > kWholeScreen.y / 2) dot.SetAnchoredPosition({-30, -60});
      const DrawList& list = Draw();
      shown.GetRenderer().Draw(list);
      // Taken before the resizes that follow, as the frame keeps the size at which it was drawn.
      const Vec2i frameSize = shown.GetRenderer().Size();
      resize(step.whileDrawn);
      shown.GetRenderer().Present();
      // Until the server has done all that the window was given.
      XSync(sdl, False);

      const Rect place = OnServer(outside.get(), window);
      // Only where frame and window overlap are there pixels to compare: a frame of 108 x 192 in a
      // window of 96 x 152 is checked over 96 x 152.
      const Vec2i common = glm::min(frameSize, Vec2i(place.Size()));
      const Bitmap seen = ShownOnScreen(display, Vec2i(place.min), common);
      const Bitmap wanted = drawnWhole(list, frameSize);
      int differing = 0;
      for (int y = 0; y < common.y; ++y) {
        for (int x = 0; x < common.x; ++x) differing += seen.At(x, y) != wanted.At(x, y) ? 1 : 0;
      }
      EXPECT_EQ(differing, 0) << moment << ", a frame of " << frameSize.x << " x " << frameSize.y
                              << " in a window of " << place.Size().x << " x " << place.Size().y;
    }
  }
}

TEST_P(Rendering, TakesTheSmallestCopyThatIsSharp) {
  Node& box = AddBox({}).Add<Image>(Sprite("scale")).GetNode();
  // The copies are 10, 20, 40 and 80 pixels wide. A side of 10 still takes the copy of 10, while
  // 12 needs the one of 20; 100 is larger than all and takes the largest.
  const std::vector<std::pair<int, Pixel>> copies{{6, kRedPixel},    {10, kRedPixel},
                                                  {12, kGreenPixel}, {20, kGreenPixel},
                                                  {24, kBluePixel},  {100, kWhitePixel}};
  for (const auto& [side, mark] : copies) {
    box.SetSize(Vec2(side));
    EXPECT_EQ(Render().At(54, 96), mark) << side;
  }
}

TEST_P(Rendering, APictureAtItsBakedSizeIsNotBlurredBetweenPixels) {
  // The copy at 50 percent is exactly 20 pixels wide, so despite the broken offset each of its
  // pixels can fall on one of the screen. Half the columns are white: 10 of 20 pixels each, or
  // 200.
  AddBox({20, 20}, {0.5f, 0.4f}).Add<Image>(Sprite("stripes"));
  EXPECT_EQ(Count(kWhitePixel), 20 * 20 / 2);
}

TEST_P(Rendering, ClipsTintsAndBlendsInOrder) {
  AddFill(kWholeScreen, Color::Hex(0xff0000));
  // The first mask lets 10 x 20 pixels of white through. The second is 0.2 wide and must let none
  // through, or the count of white below would be too high.
  for (const Vec2 window : {Vec2(10, 20), Vec2(0.2f, 50)}) {
    Node& mask = AddBox(window, {-40, 0}).Add<Mask>().GetNode();
    mask.AddChild("Wide").SetSize(kWholeScreen).Add<Image>(Sprite("frame"));
  }
  Image& glow = AddBox({20, 20}, {0, 50}).Add<Image>(Sprite("white"));
  glow.color = Color::Hex(0x00ff00);
  glow.blend = Blend::Additive;
  AddFill({30, 10}, Color::Hex(0x0000ff).WithAlpha(0.5f));

  EXPECT_EQ(Count(kWhitePixel), 10 * 20);
  // Green added to the red ground gives yellow, whereas plain blending would leave only green.
  EXPECT_EQ(Count({255, 255, 0}), 20 * 20);
  // Half of blue over red is 127.5 in each, within the tolerance of Count around 128.
  EXPECT_EQ(Count({128, 0, 128}), 30 * 10);
}

TEST_P(Rendering, AnOutlineSurroundsItsLetterWithoutAGap) {
  AddFill(kWholeScreen, Color::Hex(0xff0000));
  AddBox(kWholeScreen)
      .Add<Text>(TextStyle{.font = "title",
                           .size = 70,
                           .color = Color::Hex(0x00ff00),
                           .outline = 0.15f,
                           .outlineColor = Color::Hex(0x0000ff)},
                 "B8");
  EXPECT_GT(Count(kGreenPixel), 1000);
  EXPECT_GT(Count(kBluePixel), 1000);
  const Bitmap frame = Render();
  // The ground is red, the letter green and the outline blue between them. A pixel with both red
  // and green in it means that the ground shows through where letter and outline meet.
  const auto showsGroundAtLetter = [](Pixel pixel) { return pixel.r > 0 && pixel.g > 0; };
  EXPECT_TRUE(std::ranges::none_of(std::span(frame.Data(), kAllPixels), showsGroundAtLetter));
}

TEST_P(Rendering, ALabelThatSwellsLooksTheSameAfterItsGlyphsWereDropped) {
  Text& text = AddBox(kWholeScreen).Add<Text>(TextStyle{.font = "body", .size = 60}, "Yum");
  const int ink = Count(kWhitePixel);
  const std::size_t firstPage = device.screen.GetRenderer().TextureBytes();
  // From 'A' to 'z' there are 58 characters, each at four scales, which makes 232 sizes of glyphs,
  // far more than may be kept at once.
  for (char letter = 'A'; letter <= 'z'; ++letter) {
    text.SetText({letter});
    for (const float scale : {4, 5, 6, 8}) {
      text.GetNode().SetLocalScale(scale);
      Render();
    }
  }
  // The first page was measured with only "Yum" drawn, so this bounds the growth to three times
  // that, which forces old glyphs out.
  EXPECT_LE(device.screen.GetRenderer().TextureBytes(), 3 * firstPage);
  text.SetText("Yum");
  text.GetNode().SetLocalScale(1);
  // The glyphs of the first label may be gone by now, and made anew they must cover just as many
  // pixels.
  EXPECT_EQ(Count(kWhitePixel), ink);
}

TEST_P(Rendering, ABrokenPictureIsNamed) {
  // At a side of 20 a picture of 40 calls for its copy at 50 percent.
  AddBox({20, 20}).Add<Image>(Sprite("broken"));
  EXPECT_THAT([this] { Render(); }, ThrowsMessage<FatalError>(HasSubstr("broken@50.png")));
}

// Runs each test above once for each of the two drivers, and the driver's name becomes part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(, Rendering, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sous
