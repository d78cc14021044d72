#include <sqlite3.h>

#include "engine/core/json_reader.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"
#include "pilot/running_game.h"
#include "platform/store/sqlite_store.h"
#include "sandbox/small_disk.h"
#include "sandbox/temp_folder.h"
#include "support/game_test.h"

namespace sous {
namespace {

using testing::HasSubstr;

constexpr std::size_t kDiskSize = 512 * 1024;
constexpr const char* kFullDisk = "the disk is full";
constexpr const char* kNotSaved = "is not being saved";
constexpr const char* kFailing = "cannot be saved just now";

void EarnCoins() { UserRecord().AddCurrency(CurrencyType::SilveCoin, 10); }

/// Made before the device, which opens the save at once.
struct SaveFolders {
  SaveFolders() {
    blocked.Write("sous-slide", "a file where the folder should be");
    blocked.Write(kOddName, "a file where the folder should be");
  }

  std::filesystem::path OnSmallDisk() const { return disk.Path(); }
  std::filesystem::path Unwritable() const { return blocked.Path() / "sous-slide"; }
  /// As a folder named in a variable of the system may be.
  std::filesystem::path OddlyNamed() const { return blocked.Path() / kOddName; }

  static constexpr const char* kOddName = "odd\x1b[31m\nname";

  SmallDisk disk{kDiskSize};
  TempFolder blocked;
};

class SaveNoticeTest : protected SaveFolders, public GameTest {
 protected:
  using Place = std::filesystem::path (SaveFolders::*)() const;

  explicit SaveNoticeTest(Place place)
      : GameTest(HeadlessOptions{.dataFolder = (this->*place)()}) {}

  /// Until the notice is up, which is then closed as a player would.
  [[nodiscard]] bool TakeNotice(std::string_view words) {
    if (!WaitUntil([words] { return ShowsText(words); })) return false;
    Press("btnConfirm");
    return WaitUntil([words] { return !ShowsText(words); });
  }

  /// Earns in each of several seconds of play.
  void PlayAWhile() {
    for (int second = 0; second < 5; ++second) {
      EarnCoins();
      Wait(1);
    }
  }
};

class FullDiskNoticeTest : public SaveNoticeTest {
 protected:
  FullDiskNoticeTest() : SaveNoticeTest(&SaveFolders::OnSmallDisk) {}
};

class UnwritableFolderNoticeTest : public SaveNoticeTest {
 protected:
  UnwritableFolderNoticeTest() : SaveNoticeTest(&SaveFolders::Unwritable) {}
};

class OddSaveFolderTest : public SaveNoticeTest {
 protected:
  OddSaveFolderTest() : SaveNoticeTest(&SaveFolders::OddlyNamed) {}
};

TEST_F(FullDiskNoticeTest, IsToldOnceForEachStretchOfFailingSaves) {
  if (!disk.IsMounted()) GTEST_SKIP() << "a disk cannot be mounted here";
  disk.Fill();
  StartAtHome();
  ASSERT_TRUE(TakeNotice(kFullDisk));
  PlayAWhile();
  EXPECT_FALSE(ShowsText(kFullDisk));

  disk.Free();
  PlayAWhile();
  EXPECT_FALSE(ShowsText(kFullDisk));

  // Room that comes and goes is told of once, until saving has kept working a good while.
  disk.Fill();
  PlayAWhile();
  disk.Free();
  PlayAWhile();
  EXPECT_FALSE(ShowsText(kFullDisk));
  EXPECT_THAT(device.log.Take(), testing::Not(testing::Contains("Saving works again")));
  Wait(static_cast<float>(SqliteStore::kCommitsOfSteadySaving) / kFramesPerSecond);
  EXPECT_THAT(device.log.Take(), testing::Contains("Saving works again"));
  // The file keeps room ahead for saves of the size of these, so let the file refuse them.
  sqlite3* jam = nullptr;
  sqlite3_open((disk.Path() / "prefs.db").c_str(), &jam);
  sqlite3_exec(jam,
               "CREATE TRIGGER jam BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'jam'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(jam);
  EarnCoins();
  EXPECT_TRUE(TakeNotice(kFailing));
  PlayAWhile();
  EXPECT_FALSE(ShowsText(kFailing));
}

TEST_F(UnwritableFolderNoticeTest, IsToldOnceAndTheRunIsKeptOnceTheFolderCanBeWritten) {
  StartAtHome();
  ASSERT_TRUE(TakeNotice(kNotSaved));
  PlayAWhile();
  EXPECT_FALSE(ShowsText(kNotSaved));
  EXPECT_TRUE(OpenPopups().empty());

  std::filesystem::remove(Unwritable());
  PlayAWhile();
  Wait(static_cast<float>(SqliteStore::kCommitsOfSteadySaving) / kFramesPerSecond);
  const int coins = UserRecord().GetCurrency(CurrencyType::SilveCoin);
  EXPECT_THAT(device.log.Take(), testing::Contains("Saving works again"));
  EXPECT_TRUE(OpenPopups().empty());
  // As a game killed now would find it.
  const auto& stored =
      std::get<std::string>(device.store.Committed().at(std::string(DBKey::USER_DB)));
  EXPECT_EQ(FromJson<UserDB>(stored, JsonRules::Stored).GetCurrency(CurrencyType::SilveCoin),
            coins);
}

TEST_F(UnwritableFolderNoticeTest, CanBeClosedOverTheShadeOfATutorialStep) {
  StartGame();
  ASSERT_TRUE(WaitUntil([] {
    return TutorialManager::IsRunningTutorial() &&
           TutorialManager::Instance()->FadingScreen->IsActiveAndEnabled();
  }));
  EXPECT_TRUE(TakeNotice(kNotSaved));
}

TEST_F(OddSaveFolderTest, IsNamedInTheLogWithoutItsControlBytes) {
  StartAtHome();
  ASSERT_TRUE(TakeNotice(kNotSaved));
  PlayAWhile();
  Stop();
  const std::vector<std::string> lines = device.log.Take();
  EXPECT_THAT(lines, testing::Contains(HasSubstr("cannot be written")));
  EXPECT_THAT(lines, testing::Each(testing::Truly([](const std::string& line) {
                return std::ranges::none_of(line, [](unsigned char byte) { return byte < ' '; });
              })));
}

}  // namespace
}  // namespace sous
