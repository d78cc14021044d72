/*
 * Builds small asset folders in a temporary place, each with one thing wrong, and checks that the
 * FatalError which follows names the file and the reason. The plain tests open an AssetLibrary on
 * the folder and ask it for a font or a clip. The two game fixtures instead let a whole app run
 * over such a folder and watch in which frames it stops. Good sounds are read from the real asset
 * folder and spoiled in memory, so the reasons for cut, joined and holed streams come from real
 * Ogg data. The last test measures a real font.
 */
#include "platform/assets/asset_library.h"

#include <filesystem>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/errors.h"
#include "platform/assets/bitmap.h"
#include "platform/assets/files.h"
#include "sandbox/temp_folder.h"
#include "support/app_test.h"

namespace sous {
namespace {

namespace fs = std::filesystem;

// The matcher calls the lambda that it is given, so whatever should throw has to happen inside
// that lambda and not before it.
auto FailsNaming(const char* part) {
  return testing::ThrowsMessage<FatalError>(testing::HasSubstr(part));
}

TEST(Assets, WhatIsMissingOrBrokenIsNamed) {
  const TempFolder folder;
  const auto open = [&] { return AssetLibrary(folder.Path()); };
  EXPECT_THAT(open, FailsNaming("pictures.txt is missing"));
  // The good line for `cup` comes first, so the error must count lines and not just report the
  // first. After the name come a width, a height and four more numbers: the first case has one too
  // few, the second a height of 0, the third a word for its width.
  for (const std::string line : {"bowl 8 8 0 0", "bowl 8 0 0 0 0 0", "bowl wide 8 0 0 0 0"}) {
    folder.Write("art/pictures.txt", "cup 8 8 0 0 0 0\n" + line);
    EXPECT_THAT(open, FailsNaming("pictures.txt is broken in line 2")) << line;
  }

  folder.Write("art/pictures.txt", "");
  folder.Write("fonts/smudged.ttf", "OTTO and nothing more");
  EXPECT_THAT([&] { open().GetFont("smudged"); }, FailsNaming("smudged.ttf"));
  // The smudged font still lies in the folder here, yet the message is about the absent one: a
  // broken font does no harm until it is asked for by name.
  EXPECT_THAT([&] { open().GetFont("absent"); }, FailsNaming("fonts/absent"));

  // Its header claims 100000 x 100000 pixels.
  const std::string huge(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x86\xa0\x00\x01"
      "\x86\xa0\x08\x06\x00\x00\x00\xa8\x52\x0b\xc8\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63"
      "\x60\x00\x02\x00\x00\x05\x00\x01\x7a\x5e\xab\x3f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
      "\x60\x82",
      68);
  folder.Write("art/huge.png", huge);
  // At four bytes a pixel the decoded picture would take 40 GB, so the refusal has to come from
  // the size in the header.
  EXPECT_THAT([&] { Bitmap::LoadPng(folder.Path() / "art/huge.png"); },
              FailsNaming("huge.png is unusable: it is 100000 x 100000 pixels"));
}

/// Without the page that begins first after `from`.
std::string WithoutPageAfter(const std::string& stream, std::size_t from) {
  // Every Ogg page begins with the mark "OggS". The cut runs from the first mark at or after
  // `from` up to the next one, so at least two marks must follow `from`.
  const std::size_t start = stream.find("OggS", from);
  return stream.substr(0, start) + stream.substr(stream.find("OggS", start + 1));
}

TEST(Assets, ASoundThatIsNotOneWholeStreamIsNamed) {
  const TempFolder folder;
  folder.Write("art/pictures.txt", "");
  const std::string music = ReadFile(FindAssetFolder() / "sound/music_menu.ogg").value();
  std::string noise(2000, '\0');
  // A default-seeded generator gives the same bytes in each run.
  std::ranges::generate(noise, std::mt19937());
  std::string damaged = music;
  // One flipped bit makes the checksum of its page wrong. The decoder drops such a page, which is
  // why this case shares its reason with the missing page.
  damaged[damaged.size() / 2] ^= 1;
  struct Case {
    std::string bytes;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"", "it does not begin"},
      {noise, "it does not begin"},
      {music.substr(0, music.size() / 2), "it is cut short"},
      {music.substr(0, music.size() - 1), "it is cut short"},
      {music + "?", "something follows its end"},
      {music + music.substr(0, 20), "something follows its end"},
      {music + music, "a second stream follows its first"},
      {WithoutPageAfter(music, music.size() / 2), "it has a hole in its middle"},
      {damaged, "it has a hole in its middle"}};
  for (const auto& [bytes, reason] : cases) {
    folder.Write("sound/broken.ogg", bytes);
    const std::string line = fmt::format("sound/broken.ogg is unusable: {}", reason);
    EXPECT_THAT([&] { AssetLibrary(folder.Path()).CheckClip("broken"); }, FailsNaming(line.c_str()))
        << bytes.size();
  }
  const fs::path file = folder.Path() / "sound/broken.ogg";
  // The unary plus turns each lambda into a plain function pointer. Without it the two pairs would
  // differ in type and could not stand in one list.
  for (const auto& [make, reason] :
       {std::pair(
            +[](const fs::path& path) { fs::create_directory(path); },
            "it is a folder, not a file"),
        std::pair(
            +[](const fs::path& path) { mkfifo(path.c_str(), S_IRUSR); },
            "it is a FIFO, not a regular file")}) {
    // Clears away what the round before left, at first the last broken file and then the empty
    // folder, because neither `make` can replace something that exists.
    fs::remove(file);
    make(file);
    const AssetLibrary library(folder.Path());
    EXPECT_TRUE(library.HasClip("broken")) << reason;
    // Opening a FIFO to read waits for a writer, and there is none here. The check must therefore
    // look at the kind of file first, or this test would hang.
    EXPECT_THAT([&] { library.CheckClip("broken"); }, FailsNaming(reason));
  }
  fs::remove(file);
  folder.Write("sound/broken.ogg", music);
  const AssetLibrary whole(folder.Path());
  EXPECT_NO_THROW(whole.CheckClip("broken"));
  EXPECT_TRUE(whole.HasClip("broken"));
}

/// An asset folder of no pictures and one sound, which lacks its last byte.
struct CutShortSound {
  CutShortSound() {
    folder.Write("art/pictures.txt", "");
    const std::string clip = ReadFile(FindAssetFolder() / "sound/click.ogg").value();
    folder.Write("sound/crackle.ogg", clip.substr(0, clip.size() - 1));
  }

  TempFolder folder;
};

// The sound's base stands before AppTest because bases are built in that order: the folder has to
// be filled before its path is handed to the app, and it outlives the app at the end.
class GameWithACutShortSound : CutShortSound, public AppTest {
 protected:
  GameWithACutShortSound() : AppTest({.assetFolder = folder.Path()}) {}
};

TEST_F(GameWithACutShortSound, StopsWithinItsFirstFramesNamingTheFile) {
  EXPECT_THAT([&] { Frames(2); }, FailsNaming("crackle.ogg is unusable: it is cut short"));
}

/// An asset folder of no pictures and one piece of music, which lacks a page in its middle.
struct MusicWithAHole {
  MusicWithAHole() {
    folder.Write("art/pictures.txt", "");
    const std::string music = ReadFile(FindAssetFolder() / "sound/music_menu.ogg").value();
    folder.Write("sound/hum.ogg", WithoutPageAfter(music, music.size() / 2));
  }

  TempFolder folder;
};

class GameWithAHoleInItsMusic : MusicWithAHole, public AppTest {
 protected:
  GameWithAHoleInItsMusic() : AppTest({.assetFolder = folder.Path()}) {}
};

TEST_F(GameWithAHoleInItsMusic, StopsWithinItsFirstSecondButNotInItsFirstFrame) {
  constexpr int kOneSecond = 60;
  EXPECT_NO_THROW(Frames(1));
  EXPECT_THAT([&] { Frames(kOneSecond); }, FailsNaming("hum.ogg is unusable: it has a hole"));
}

TEST(Assets, AFontMeasuresInItsSizeAndKerns) {
  AssetLibrary assets(FindAssetFolder());
  const Typeface& font = assets.GetFont("body");
  // Dividing by the size of 200 brings the bitmap back to the unit of the font's measures. A
  // tolerance of 0.03 is then 6 pixels, and 0.15 is 30, wider because an advance also holds the
  // space beside the letter.
  const Vec2 drawn = font.Rasterize(U'H', 200).bitmap.Size();
  EXPECT_NEAR(font.CapHeight(), drawn.y / 200, 0.03f);
  EXPECT_NEAR(font.Advance(U'H'), drawn.x / 200, 0.15f);
  EXPECT_LT(font.Kerning(U'A', U'V'), 0);
  EXPECT_NEAR(font.Kerning(U'f', U'i'), 0, 0.03f);
}

}  // namespace
}  // namespace sous
