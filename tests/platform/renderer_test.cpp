#include "platform/render/renderer.h"

#include <cstdint>
#include <fstream>
#include <iterator>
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

namespace sous {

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
    folder.Write("art/pictures.txt",
                 "white 40 40 0 0 0 0\nframe 40 40 12 12 12 12\ndot 40 40 0 0 0 0\n"
                 "scale 40 40 0 0 0 0\nstripes 40 40 0 0 0 0\nbroken 40 40 0 0 0 0\n");
    folder.Write("art/broken@50.png", "\x89PNG");
    create_symlink(FindAssetFolder() / "fonts", folder.Path() / "fonts");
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
      bake("stripes", [](int x, int) { return x % 2 ? kWhitePixel : kBlackPixel; });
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
  Node& pixels = AddCanvas().AddChild("Pixels").SetLocalScale(10);
};

TEST_P(Rendering, NoSeamOrFringeShowsAtAnyScaleOrOffset) {
  for (const float scale : {0.25f, 0.37f, 0.5f, 0.81f, 1.0f, 3.3f}) {
    for (const float offset : {0.0f, 0.3f, 0.5f}) {
      SCOPED_TRACE(fmt::format("scale {}, offset {}", scale, offset));
      // Each has the other pictures beside it on the texture.
      AddBox(Vec2(40 * scale)).Add<Image>(Sprite("stripes"));
      AddFill(kWholeScreen, kBlack);
      Image& image = AddBox(kWholeScreen + 3.0f, Vec2(offset)).Add<Image>(Sprite("frame"));
      image.patternScale = scale;
      EXPECT_EQ(Count(kWhitePixel), kAllPixels) << "sliced";

      image.sprite = Sprite("white");
      image.mode = Image::Mode::Tile;
      EXPECT_EQ(Count(kWhitePixel), kAllPixels) << "tiled";

      AddBox(Vec2(40 * scale), Vec2(offset)).SetRotation(20).Add<Image>(Sprite("dot"));
      EXPECT_EQ(Count(kWhitePixel), kAllPixels) << "with a clear part";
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
  Window whole("offscreen", Vec2i(kWholeScreen), device.assets);
  const auto expectAlike = [&](const std::string& moment) {
    const Bitmap changed = Render();
    whole.GetRenderer().RedrawWhole();
    whole.GetRenderer().Draw(Draw());
    const Bitmap drawnWhole = whole.GetRenderer().ReadPixels();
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
  const auto word = [&](std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8U) | dump.at(offset + i);
    return value;
  };
  constexpr std::size_t kHeaderSize = 0;
  constexpr std::size_t kBytesPerLine = 12 * 4;
  constexpr std::size_t kColors = 19 * 4;
  constexpr std::size_t kColorSize = 12;
  const std::size_t pixels = word(kHeaderSize) + (word(kColors) * kColorSize);
  Bitmap shown(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const std::size_t at = pixels + ((y + place.y) * word(kBytesPerLine)) + ((x + place.x) * 4);
      // Blue, green and red, as the server's own order goes.
      shown.At(x, y) = {dump.at(at + 2), dump.at(at + 1), dump.at(at), 255};
    }
  }
  return shown;
}

TEST_P(Rendering, AWindowShowsEachFrameAsWhenDrawnWholeAfterItWasHiddenOrResized) {
  const VirtualDisplay display(VirtualDisplay::kWidth, VirtualDisplay::kHeight,
                               VirtualDisplay::Screen::InFile);
  // Side by side: one drawn where its frames changed, one drawn whole each time.
  Window changed("x11", Vec2i(kWholeScreen), device.assets);
  Window whole("x11", Vec2i(kWholeScreen), device.assets);
  SDL_SetWindowPosition(changed.Get(), 0, 0);
  SDL_SetWindowPosition(whole.Get(), VirtualDisplay::kWidth / 2, 0);
  const std::array windows{&changed, &whole};
  for (Window* window : windows) SDL_ShowWindow(window->Get());
  const auto shownIn = [&](const Window& window) {
    Vec2i place{};
    SDL_GetWindowPosition(window.Get(), &place.x, &place.y);
    return ShownOnScreen(display, place, window.GetRenderer().Size());
  };
  // Frames go on as in the game, which answers what SDL says between them.
  const auto nextFrame = [&] {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      for (Window* window : windows) window->GetRenderer().Handle(event);
    }
    const DrawList& list = Draw();
    whole.GetRenderer().RedrawWhole();
    for (Window* window : windows) {
      window->GetRenderer().Draw(list);
      window->GetRenderer().Present();
    }
  };
  const auto expectAlike = [&](const std::string& moment) {
    int differing = 0;
    EXPECT_TRUE(Eventually([&] {
      nextFrame();
      const Bitmap seen = shownIn(changed);
      const Bitmap wanted = shownIn(whole);
      differing = std::transform_reduce(seen.Data(), seen.Data() + (seen.Size().x * seen.Size().y),
                                        wanted.Data(), 0, std::plus<>(), std::not_equal_to<>());
      return seen.Size() == wanted.Size() && differing == 0;
    })) << moment
        << ": " << differing << " pixels differ";
  };
  const auto resize = [&](Vec2i size) {
    for (Window* window : windows) SDL_SetWindowSize(window->Get(), size.x, size.y);
  };

  AddBox({101, 185}).Add<Image>(Sprite("stripes"));
  Node& dot = AddBox({3, 3}, {-30, -60});
  dot.Add<Image>(Sprite(), Image::Mode::Solid).color = Color::Hex(0xff0000);
  expectAlike("the first frame");
  for (int step = 1; step <= 3; ++step) {
    dot.SetAnchoredPosition(dot.AnchoredPosition() + Vec2(7.3f, 13.1f));
    expectAlike(fmt::format("a dot moved, step {}", step));
  }
  SDL_HideWindow(changed.Get());
  SDL_ShowWindow(changed.Get());
  expectAlike("unchanged, after the window was hidden and shown again");
  resize(Vec2i(kWholeScreen) + Vec2i(30, 50));
  expectAlike("at a larger size");
  dot.SetAnchoredPosition({});
  resize(Vec2i(kWholeScreen));
  expectAlike("at the first size again, with the dot moved");
}

TEST_P(Rendering, TakesTheSmallestCopyThatIsSharp) {
  Node& box = AddBox({}).Add<Image>(Sprite("scale")).GetNode();
  const std::vector<std::pair<int, Pixel>> copies{{6, kRedPixel},    {10, kRedPixel},
                                                  {12, kGreenPixel}, {20, kGreenPixel},
                                                  {24, kBluePixel},  {100, kWhitePixel}};
  for (const auto& [side, mark] : copies) {
    box.SetSize(Vec2(side));
    EXPECT_EQ(Render().At(54, 96), mark) << side;
  }
}

TEST_P(Rendering, APictureAtItsBakedSizeIsNotBlurredBetweenPixels) {
  AddBox({20, 20}, {0.5f, 0.4f}).Add<Image>(Sprite("stripes"));
  EXPECT_EQ(Count(kWhitePixel), 20 * 20 / 2);
}

TEST_P(Rendering, ClipsTintsAndBlendsInOrder) {
  AddFill(kWholeScreen, Color::Hex(0xff0000));
  for (const Vec2 window : {Vec2(10, 20), Vec2(0.2f, 50)}) {
    Node& mask = AddBox(window, {-40, 0}).Add<Mask>().GetNode();
    mask.AddChild("Wide").SetSize(kWholeScreen).Add<Image>(Sprite("frame"));
  }
  Image& glow = AddBox({20, 20}, {0, 50}).Add<Image>(Sprite("white"));
  glow.color = Color::Hex(0x00ff00);
  glow.blend = Blend::Additive;
  AddFill({30, 10}, Color::Hex(0x0000ff).WithAlpha(0.5f));

  EXPECT_EQ(Count(kWhitePixel), 10 * 20);
  EXPECT_EQ(Count({255, 255, 0}), 20 * 20);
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
  const auto showsGroundAtLetter = [](Pixel pixel) { return pixel.r > 0 && pixel.g > 0; };
  EXPECT_TRUE(std::ranges::none_of(std::span(frame.Data(), kAllPixels), showsGroundAtLetter));
}

TEST_P(Rendering, ALabelThatSwellsLooksTheSameAfterItsGlyphsWereDropped) {
  Text& text = AddBox(kWholeScreen).Add<Text>(TextStyle{.font = "body", .size = 60}, "Yum");
  const int ink = Count(kWhitePixel);
  const std::size_t firstPage = device.screen.GetRenderer().TextureBytes();
  for (char letter = 'A'; letter <= 'z'; ++letter) {
    text.SetText({letter});
    for (const float scale : {4, 5, 6, 8}) {
      text.GetNode().SetLocalScale(scale);
      Render();
    }
  }
  EXPECT_LE(device.screen.GetRenderer().TextureBytes(), 3 * firstPage);
  text.SetText("Yum");
  text.GetNode().SetLocalScale(1);
  EXPECT_EQ(Count(kWhitePixel), ink);
}

TEST_P(Rendering, ABrokenPictureIsNamed) {
  AddBox({20, 20}).Add<Image>(Sprite("broken"));
  EXPECT_THAT([this] { Render(); }, ThrowsMessage<FatalError>(HasSubstr("broken@50.png")));
}

INSTANTIATE_TEST_SUITE_P(, Rendering, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sous
