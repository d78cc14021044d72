#include "platform/assets/asset_library.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "platform/assets/files.h"
#include "sandbox/temp_folder.h"

namespace sous {
namespace {

auto FailsNaming(const char* part) {
  return testing::ThrowsMessage<FatalError>(testing::HasSubstr(part));
}

TEST(Assets, WhatIsMissingOrBrokenIsNamed) {
  const TempFolder folder;
  const auto open = [&] { return AssetLibrary(folder.Path()); };
  EXPECT_THAT(open, FailsNaming("pictures.txt is missing"));
  for (const std::string line : {"bowl 8 8 0 0", "bowl 8 0 0 0 0 0", "bowl wide 8 0 0 0 0"}) {
    folder.Write("art/pictures.txt", "cup 8 8 0 0 0 0\n" + line);
    EXPECT_THAT(open, FailsNaming("pictures.txt is broken in line 2")) << line;
  }

  folder.Write("art/pictures.txt", "");
  folder.Write("fonts/smudged.ttf", "OTTO and nothing more");
  EXPECT_THAT([&] { open().GetFont("smudged"); }, FailsNaming("smudged.ttf"));
  EXPECT_THAT([&] { open().GetFont("absent"); }, FailsNaming("fonts/absent"));
}

TEST(Assets, AFontMeasuresInItsSizeAndKerns) {
  AssetLibrary assets(FindAssetFolder());
  const Typeface& font = assets.GetFont("body");
  const Vec2 drawn = font.Rasterize(U'H', 200).bitmap.Size();
  EXPECT_NEAR(font.CapHeight(), drawn.y / 200, 0.03f);
  EXPECT_NEAR(font.Advance(U'H'), drawn.x / 200, 0.15f);
  EXPECT_LT(font.Kerning(U'A', U'V'), 0);
  EXPECT_NEAR(font.Kerning(U'f', U'i'), 0, 0.03f);
}

}  // namespace
}  // namespace sous
