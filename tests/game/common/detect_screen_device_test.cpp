#include "game/common/detect_screen_device.h"

#include "support/app_test.h"

namespace sous {
namespace {

using ScreenRatio = AppTest;

TEST_F(ScreenRatio, EachClassEndsWhereTheNextBegins) {
  const std::pair<float, ScreenType> cases[] = {
      {400, ScreenType::SuperWide}, {401, ScreenType::Wide},   {549, ScreenType::Wide},
      {550, ScreenType::FullHD},    {649, ScreenType::FullHD}, {650, ScreenType::HD},
      {659, ScreenType::HD},        {660, ScreenType::Ipad},   {999, ScreenType::Ipad},
      {1000, ScreenType::Square},
  };
  for (const auto& [width, type] : cases) EXPECT_EQ(ScreenTypeOf({width, 1000}), type) << width;
}

TEST_F(ScreenRatio, ResizingAppliesTheFirstRowOfTheNewClass) {
  Node& node = AddCanvas();
  const Ref<Canvas> canvas = node.Get<Canvas>();
  auto& adapter = node.Add<DetectScreenDevice>();
  adapter.cam = Camera::Main();
  adapter.canvasChanges = {canvas};
  adapter.lstRatio = {{ScreenType::Wide, true, 15, 0.25f},
                      {ScreenType::Wide, true, 99, 0},
                      {ScreenType::Ipad, false, 13, 0.75f}};

  const std::pair<Vec2i, float> steps[] = {{{450, 1000}, 15}, {{900, 500}, 15}, {{750, 1000}, 13}};
  for (const auto& [screen, cameraSize] : steps) {
    device.screen.SetSize(screen);
    Frames();
    EXPECT_EQ(Camera::Main().OrthographicSize(), cameraSize);
    EXPECT_EQ(canvas->MatchWidthOrHeight(), 0.25f);
  }
}

}  // namespace
}  // namespace sous
