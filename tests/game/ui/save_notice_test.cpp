/*
 * Makes saving fail on real folders and checks what the player is told, what is logged and what
 * the save file holds afterwards. The fixture first prepares a small disk and blocked paths, then
 * starts the device on one of them. Tests fill, lock or unblock that place, earn coins so that
 * there is something to save, and look for a notice by its words. Some open the same database
 * beside the game, as another program would. Taking the log drops what came before, so a check
 * sees just the lines since the last take.
 */
#include <sqlite3.h>

#include "engine/core/json_reader.h"
#include "engine/core/json_writer.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"
#include "pilot/running_game.h"
#include "platform/store/sqlite_store.h"
#include "sandbox/small_disk.h"
#include "sandbox/temp_folder.h"
#include "support/game_test.h"

namespace sous {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr std::size_t kDiskSize = 512 * 1024;
// Fragments that tell the notices apart, since each cause of failure has its own wording.
constexpr const char* kFullDisk = "the disk is full";
constexpr const char* kNotSaved = "is not being saved";
constexpr const char* kFailing = "cannot be saved just now";
constexpr const char* kLocked = "another program holds the save";
constexpr const char* kFoundLater = "A saved game was found";

/// Runs one statement on the save, as another program would.
void Sql(const std::filesystem::path& file, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(database);
}

/// Of a save that the game does not hold, read as another program would: the first value that the
/// query gives.
std::string Query(const std::filesystem::path& file, const char* sql) {
  sqlite3* database = nullptr;
  // Read-only mode does not create a missing file, so looking at a save cannot bring one into
  // being.
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &row, nullptr);
  std::string text;
  // If the statement could not be prepared, row is null: the step then returns an error instead of
  // a row, finalizing does nothing, and the result is an empty text.
  if (sqlite3_step(row) == SQLITE_ROW) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  }
  sqlite3_finalize(row);
  sqlite3_close(database);
  return text;
}

void EarnCoins() { UserRecord().AddCurrency(CurrencyType::SilveCoin, 10); }

/// Made before the device, which opens the save at once.
struct SaveFolders {
  // A plain file in the way keeps a folder from being created whatever rights the tests run with.
  // A test unblocks the path by removing that file.
  SaveFolders() {
    blocked.Write("sous-slide", "a file where the folder should be");
    blocked.Write(kOddName, "a file where the folder should be");
  }

  std::filesystem::path OnSmallDisk() const { return disk.Path(); }
  std::filesystem::path Unwritable() const { return blocked.Path() / "sous-slide"; }
  /// As a folder named in a variable of the system may be.
  std::filesystem::path OddlyNamed() const { return blocked.Path() / kOddName; }

  // Holds an escape sequence and a line break, which a file name may contain but a log line should
  // not.
  static constexpr const char* kOddName = "odd\x1b[31m\nname";

  SmallDisk disk{kDiskSize};
  TempFolder blocked;
};

// The order of the bases matters: SaveFolders comes first, so the paths exist when GameTest is
// built and last until it has been destroyed.
class SaveNoticeTest : protected SaveFolders, public GameTest {
 protected:
  using Place = std::filesystem::path (SaveFolders::*)() const;

  // The member pointer lets a derived fixture choose its folder, and it can be called here because
  // the SaveFolders base is already complete.
  explicit SaveNoticeTest(Place place)
      : GameTest(HeadlessOptions{.dataFolder = (this->*place)()}) {}

  /// Until the notice is up, which is then closed as a player would.
  [[nodiscard]] bool TakeNotice(std::string_view words) {
    if (!WaitUntil([words] { return ShowsText(words); })) return false;
    Press("btnConfirm");
    // Waits for the words to vanish, so that a later search for them can only find a new notice.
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
  // Without the mounted disk there is nothing to fill, so the test is skipped instead of failing.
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
  // Five seconds of working saves are too few to end the stretch of failures, so the log must not
  // yet say that saving works.
  EXPECT_THAT(device.log.Take(), testing::Not(testing::Contains("Saving works again")));
  // The limit counts commits; dividing by the frame rate turns it into seconds at one commit a
  // frame. The cast keeps the fraction that an integer division would drop.
  Wait(static_cast<float>(SqliteStore::kCommitsOfSteadySaving) / kFramesPerSecond);
  EXPECT_THAT(device.log.Take(), testing::Contains("Saving works again"));
  // The file keeps room ahead for saves of the size of these, so let the file refuse them.
  sqlite3* jam = nullptr;
  sqlite3_open((disk.Path() / "prefs.db").c_str(), &jam);
  // The trigger makes each insert into prefs fail with the message "jam". That is neither a full
  // disk nor a lock, so the notice has the general wording.
  sqlite3_exec(jam,
               "CREATE TRIGGER jam BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'jam'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(jam);
  EarnCoins();
  // Steady saving has ended the earlier stretch, so a new failure is told of again.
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

  // Removes the file that stood in the way. The game goes on without a restart and must make the
  // folder by itself.
  std::filesystem::remove(Unwritable());
  PlayAWhile();
  Wait(static_cast<float>(SqliteStore::kCommitsOfSteadySaving) / kFramesPerSecond);
  const int coins = UserRecord().GetCurrency(CurrencyType::SilveCoin);
  EXPECT_THAT(device.log.Take(), testing::Contains("Saving works again"));
  EXPECT_TRUE(OpenPopups().empty());
  // As a game killed now would find it.
  const auto& stored =
      std::get<std::string>(device.store.Committed().at(std::string(DBKey::USER_DB)));
  // Compares what the store has committed, not the record in memory. The coins earned while the
  // folder was blocked must be included.
  EXPECT_EQ(FromJson<UserDB>(stored, JsonRules::Stored).GetCurrency(CurrencyType::SilveCoin),
            coins);
}

TEST_F(FullDiskNoticeTest, IsToldAgainForAnotherCauseInTheStretch) {
  const std::filesystem::path file = disk.Path() / "prefs.db";
  StartAtHome();
  // Saves succeed first, so the file and its table exist before they are locked and later given a
  // trigger.
  PlayAWhile();
  sqlite3* holder = nullptr;
  sqlite3_open(file.c_str(), &holder);
  // Holds the database against other connections until this one closes, which rolls the empty
  // transaction back.
  sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  EarnCoins();
  ASSERT_TRUE(TakeNotice(kLocked));
  sqlite3_close(holder);
  // Too short to count as steady saving, so the next failure falls in the same stretch and is told
  // of because its cause differs.
  PlayAWhile();
  EXPECT_TRUE(OpenPopups().empty());

  Sql(file, "CREATE TRIGGER jam BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'jam'); END");
  EarnCoins();
  EXPECT_TRUE(TakeNotice(kFailing));
  // One error for each cause, however many saves failed because of it.
  EXPECT_THAT(device.log.Take(LogLevel::Error),
              testing::ElementsAre(HasSubstr("database is locked"), HasSubstr("jam")));
}

TEST_F(UnwritableFolderNoticeTest, ASavePutThereMeanwhileIsLeftWholeForTheNextStart) {
  StartAtHome();
  ASSERT_TRUE(TakeNotice(kNotSaved));
  PlayAWhile();
  device.log.Take();
  std::filesystem::remove(Unwritable());
  UserDB saved;
  saved.goldCoin = 777;
  saved.silveCoin = 888;
  for (const int id : {kBoardTutorial, kFirstGameTutorial, kHomeTourTutorial}) {
    saved.tutorial.tutorialModels.push_back({.tutorialId = id, .isCompleted = true});
  }
  saved.isCompletedFirstGame = true;
  const std::string text = ToJson(saved);
  // The temporary store is destroyed at the end of this statement, so it no longer holds the
  // folder when the game next tries to save.
  SqliteStore(Unwritable(), device.log, device.clock).SetString(DBKey::USER_DB, text);
  PlayAWhile();
  EXPECT_TRUE(TakeNotice(kFoundLater));
  PlayAWhile();
  // The game must let go of the save before the query reads it.
  Stop();
  // The text must be identical: the running game may neither replace the save it found nor merge
  // its own progress into it.
  EXPECT_EQ(Query(Unwritable() / "prefs.db", "SELECT value FROM prefs WHERE key = 'USER_DB'"),
            text);
  EXPECT_THAT(device.log.Take(LogLevel::Error),
              testing::ElementsAre(
                  AllOf(HasSubstr("saved game was found"), HasSubstr("played at the next start"))));
}

TEST_F(UnwritableFolderNoticeTest, AFolderThatAnotherCopyHoldsAtLastIsLeftToIt) {
  StartAtHome();
  ASSERT_TRUE(TakeNotice(kNotSaved));
  device.log.Take();
  std::filesystem::remove(Unwritable());
  // Kept in an optional so that it holds the folder while the game plays and can be ended in the
  // middle of the test.
  std::optional<SqliteStore> other(std::in_place, Unwritable(), device.log, device.clock);
  PlayAWhile();
  EXPECT_TRUE(TakeNotice("Another copy of the game is saving where this one would"));
  other->SetInt("coins", 1000);
  // Even after the other store has let go, the game must not start to write there.
  other.reset();
  PlayAWhile();
  Stop();
  // Joins the stored keys into one text, so a single key written by the game would already change
  // the result.
  EXPECT_EQ(Query(Unwritable() / "prefs.db", "SELECT group_concat(key) FROM prefs"), "coins");
  EXPECT_THAT(device.log.Take(LogLevel::Error),
              testing::ElementsAre(HasSubstr("Another copy of the game saves in")));
}

TEST_F(UnwritableFolderNoticeTest, CanBeClosedOverTheShadeOfATutorialStep) {
  StartGame();
  // The notice has to come up while the shade of a tutorial step is on screen. If the shade took
  // the press, the notice would stay and TakeNotice would return false.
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
  // Taken once and kept, because both checks below need the same lines.
  const std::vector<std::string> lines = device.log.Take();
  EXPECT_THAT(lines, testing::Contains(HasSubstr("cannot be written")));
  // The byte is read as unsigned: as a negative char, a byte of a UTF-8 character would wrongly
  // count as below the space.
  EXPECT_THAT(lines, testing::Each(testing::Truly([](const std::string& line) {
                return std::ranges::none_of(line, [](unsigned char byte) { return byte < ' '; });
              })));
}

}  // namespace
}  // namespace sous
