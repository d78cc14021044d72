/*
 * Drives SqliteStore against real files while disks fill up, folders refuse writing, other
 * programs hold or change the save, and files are damaged. The outcome is checked from several
 * sides: the values and the fault that the store gives, the rows that a separate SQLite connection
 * reads, and the lines in the captured log, which Take also empties. Play is imitated by calling
 * Commit sixty times for a second, while the clock is moved on its own with Poll. Tests that use
 * another folder must change the folder, the file path and the store together. Destroying the
 * store stands for quitting the game and is a last chance to save.
 */
#include "platform/store/sqlite_store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/errors.h"
#include "platform/assets/files.h"
#include "platform/headless/headless_device.h"
#include "platform/owned.h"
#include "sandbox/small_disk.h"
#include "sandbox/temp_folder.h"

namespace sous {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SavedPrefs : public testing::Test {
 protected:
  using Connection = Owned<sqlite3, sqlite3_close>;

  // Creates the file if it is missing, which some tests rely on. SQLite gives a handle even when
  // opening fails, so a failure shows at the first statement that Sql runs on it.
  Connection Connect() const {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    return Connection(database);
  }

  /// As another program would. Gives the first column of each row.
  static std::vector<std::string> Sql(const Connection& connection, const char* sql) {
    using Rows = std::vector<std::string>;
    Rows rows;
    // Captures nothing, because SQLite takes a plain function pointer; the rows travel through the
    // void pointer instead. The first column must not be NULL, since a string is built from it
    // directly.
    const auto collect = [](void* target, int /*count*/, char** values, char** /*names*/) {
      static_cast<Rows*>(target)->emplace_back(values[0]);
      return SQLITE_OK;
    };
    EXPECT_EQ(sqlite3_exec(connection.get(), sql, collect, &rows, nullptr), SQLITE_OK) << sql;
    return rows;
  }

  // A connection of its own sees committed rows and nothing that the store still holds in memory.
  // quote() keeps the type visible: the number -7 reads coins=-7, while the text 007 reads
  // digits='007'.
  std::vector<std::string> OnDisk() const {
    return Sql(Connect(), "SELECT key || '=' || quote(value) FROM prefs ORDER BY key");
  }

  // The old store must be gone before the new one opens, since two on one folder end in a
  // FatalError. Its destructor also writes what was set but not yet committed.
  SqliteStore& Reopen() {
    store.reset();
    return store.emplace(saveFolder, log, clock);
  }

  /// Keeps the save on a disk of its own from now on.
  void MoveTo(const SmallDisk& disk) {
    // Both paths must change together: Reopen follows saveFolder, while Connect and OnDisk follow
    // file.
    saveFolder = disk.Path();
    file = saveFolder / "prefs.db";
    Reopen();
  }

  // The commit takes along whatever the test set before, which is how several values get into one
  // save.
  void SaveCoins(int coins) {
    store->SetInt("coins", coins);
    store->Commit();
  }

  // With nothing newly set, these commits are the store's chances to retry a failed save and to
  // count steady ones. Two seconds make 120 commits.
  void PassSeconds(int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) store->Commit();
  }

  // The order of the members matters: the paths and the store are built from the folder, and the
  // store, declared last, is destroyed first, while its folder, log and clock still exist.
  TempFolder folder;
  std::filesystem::path saveFolder = folder.Path();
  std::filesystem::path file = folder.Path() / "prefs.db";
  CapturedLog log;
  VirtualClock clock{HeadlessOptions().utc};
  std::optional<SqliteStore> store{std::in_place, folder.Path(), log, clock};
};

/// Holds the calling thread to the permission bits of files, even when it runs as root.
class HeldToPermissionBits {
 public:
  // Root passes the permission bits by these two capabilities. They are cleared in the effective
  // set and left in the permitted one, which is what lets the destructor raise them again. Both
  // have numbers below 32, so they lie in the first of the two data words.
  HeldToPermissionBits() {
    syscall(SYS_capget, &header, capabilities.data());
    kept = capabilities[0].effective;
    capabilities[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, capabilities.data());
  }
  // A copy would restore the rights when it is destroyed, while the first object still counts on
  // their being off.
  HeldToPermissionBits(const HeldToPermissionBits&) = delete;
  HeldToPermissionBits& operator=(const HeldToPermissionBits&) = delete;
  ~HeldToPermissionBits() {
    capabilities[0].effective = kept;
    syscall(SYS_capset, &header, capabilities.data());
  }

 private:
  // A process id of 0 means the calling thread. Version 3 of the interface spreads the
  // capabilities over two words, so the array must have room for both.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
  std::uint32_t kept = 0;
};

constexpr std::size_t kDiskSize = 512 * 1024;

TEST_F(SavedPrefs, WritesAreSeenAtOnceAndLastFromTheCommit) {
  SaveCoins(5);
  store->SetInt("coins", -7);
  store->SetString("digits", "007");
  store->SetString("empty", "");
  EXPECT_EQ(store->GetInt("coins"), -7);
  // The three values just set show through the store but not in the file until the commit.
  EXPECT_THAT(OnDisk(), ElementsAre("coins=5"));
  store->Commit();
  EXPECT_THAT(OnDisk(), ElementsAre("coins=-7", "digits='007'", "empty=''"));

  // The s suffix gives the string its length of seven bytes, so the zero byte and the invalid
  // UTF-8 byte after it are part of the value. There is no commit here: the quit inside Reopen has
  // to save it.
  store->SetString("odd", "caf\xc3\xa9\0\xff"s);
  Reopen();
  EXPECT_EQ(store->Committed(),
            (StoredValues{
                {"coins", -7}, {"digits", "007"}, {"empty", ""}, {"odd", "caf\xc3\xa9\0\xff"s}}));
  // A text made of digits is not converted to a number.
  EXPECT_FALSE(store->GetInt("digits"));
  EXPECT_FALSE(store->HasKey("absent"));
  // SQLite records write-ahead logging in the file itself, so this answer shows that the quit left
  // the file without it and that opening alone does not switch it on.
  EXPECT_THAT(Sql(Connect(), "PRAGMA journal_mode"), ElementsAre("delete"));
  EXPECT_THAT(log.Take(), IsEmpty());
}

// data_version changes for a connection when another one commits, and its values compare only
// within one connection. So the same watcher has to ask before and after. Setting 5 over 5 must
// not count as a change.
TEST_F(SavedPrefs, AFrameThatChangesNothingLeavesTheFileAlone) {
  SaveCoins(5);
  const Connection watcher = Connect();
  const auto before = Sql(watcher, "PRAGMA data_version");
  PassSeconds(1);
  SaveCoins(5);
  EXPECT_EQ(Sql(watcher, "PRAGMA data_version"), before);
}

TEST_F(SavedPrefs, WhatAKilledGameLeavesBehindHoldsItsLastCommit) {
  SaveCoins(5);
  SaveCoins(6);
  store->SetInt("coins", 7);
  const TempFolder remains;
  // Copying the files under an open store gives what a kill would leave: no destructor has tidied
  // them, and the 7 that was set but not committed is not in them.
  copy(folder.Path(), remains.Path());
  EXPECT_EQ(SqliteStore(remains.Path(), log, clock).GetInt("coins"), 6);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SavedPrefs, APriceIsNeverStoredWithoutItsGoods) {
  SaveCoins(100);
  // RAISE(FAIL) stops the statement but keeps what the transaction did before it. If coins=40 goes
  // in ahead of the goods, the store has to undo it itself, or the player would have paid for
  // nothing.
  Sql(Connect(),
      "CREATE TRIGGER jam BEFORE INSERT ON prefs WHEN NEW.key = 'goods' "
      "BEGIN SELECT RAISE(FAIL, 'jammed'); END");
  store->SetInt("goods", 1);
  SaveCoins(40);
  PassSeconds(10);
  EXPECT_THAT(OnDisk(), ElementsAre("coins=100"));
  EXPECT_EQ(store->GetInt("coins"), 40);
  // Ten seconds of failing retries leave a single line.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("jammed")));

  Sql(Connect(), "DROP TRIGGER jam");
  // Nothing is set again here; the retries alone must bring both values to the disk together.
  PassSeconds(2);
  EXPECT_THAT(OnDisk(), ElementsAre("coins=40", "goods=1"));
}

TEST_F(SavedPrefs, AFullDiskKeepsTheLastGoodSaveAndQuittingTriesOnceMore) {
  SaveCoins(100);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // No file can grow past the present size of the save. Only the soft limit is lowered, since an
  // unprivileged process could not raise the hard one again.
  const rlimit full{file_size(file), roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  store->SetString("history", std::string(100'000, 'x'));
  SaveCoins(40);
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("failed")));
  EXPECT_THAT(OnDisk(), ElementsAre("coins=100"));
  // With the limit lifted but no commit since, the disk still had 100. The 40 gets there by the
  // last try of the store that Reopen destroys.
  EXPECT_EQ(Reopen().GetInt("coins"), 40);
}

TEST_F(SavedPrefs, AFullDiskIsToldOnceAndWhatQuittingCannotKeepIsSaid) {
  const SmallDisk disk(2 * kDiskSize);
  if (!disk.IsMounted()) GTEST_SKIP() << "a disk cannot be mounted here";
  MoveTo(disk);
  // More than the room that the file and its log keep ahead.
  const auto saveCoinsAndHistory = [&](int coins, std::size_t bytes) {
    store->SetString(fmt::format("history{}", coins), std::string(bytes, 'h'));
    SaveCoins(coins);
  };
  const std::string full = "database or disk is full";
  SaveCoins(100);
  disk.Fill();
  saveCoinsAndHistory(40, 100'000);
  PassSeconds(3);
  EXPECT_EQ(store->Fault(), SaveFault::DiskFull);
  EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(full))));

  disk.Free();
  // Moves the time of the next good save, which the message at the quit is later checked against.
  clock.Poll(90);
  PassSeconds(1);
  EXPECT_THAT(OnDisk(), testing::Contains("coins=40"));

  // Room that goes again soon after is not told again, nor its coming back, until saving has kept
  // working.
  disk.Fill();
  saveCoinsAndHistory(35, 300'000);
  PassSeconds(3);
  EXPECT_EQ(store->GetInt("coins"), 35);
  disk.Free();
  PassSeconds(1);
  EXPECT_THAT(log.Take(), IsEmpty());
  // The save has worked again by now, yet the fault stands until saving has been steady for long
  // enough.
  EXPECT_EQ(store->Fault(), SaveFault::DiskFull);
  PassSeconds(SqliteStore::kCommitsOfSteadySaving / 60);
  EXPECT_EQ(store->Fault(), SaveFault::None);
  EXPECT_THAT(log.Take(), ElementsAre("Saving works again"));
  EXPECT_THAT(OnDisk(), testing::Contains("coins=35"));

  disk.Fill();
  // The clock moves on before the save that fails, so that its time differs from that of the last
  // good one.
  clock.Poll(60);
  saveCoinsAndHistory(30, 300'000);
  PassSeconds(3);
  store.reset();
  // One line tells of the new failure and one of the quit. The last good save, coins=35, was made
  // after Poll(90) and before Poll(60), hence 10:01:30 and not 10:02:30.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(full),
                                      AllOf(HasSubstr("last good save, at 2027-03-01 10:01:30"),
                                            HasSubstr("could not be kept"), HasSubstr(full))));
  disk.Free();
  EXPECT_EQ(Reopen().GetInt("coins"), 35);
}

TEST_F(SavedPrefs, ADiskFilledInMidGameGoesOnKeepingTheGame) {
  const SmallDisk disk(kDiskSize);
  if (!disk.IsMounted()) GTEST_SKIP() << "a disk cannot be mounted here";
  MoveTo(disk);
  // A record that changes at each save, as the player's does in play.
  const auto saveCoinsAndHistory = [&](int coins) {
    // Neighbouring saves differ in their letter: 0 gives 'a', 1 gives 'b', and 26 gives 'a' again.
    // So the whole record is written anew at each call.
    store->SetString("history", std::string(20'000, static_cast<char>('a' + coins % 26)));
    SaveCoins(coins);
  };
  // As left by the last run, with room for the records that it held.
  saveCoinsAndHistory(0);
  Reopen();
  saveCoinsAndHistory(1);
  disk.Fill();
  // These 59 saves write 1,180,000 bytes of history to a disk of 524,288 that is already full, so
  // they can only succeed by using the same room again.
  for (int second = 2; second <= 60; ++second) {
    saveCoinsAndHistory(second);
    PassSeconds(1);
  }
  EXPECT_EQ(store->Fault(), SaveFault::None);
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_THAT(Sql(Connect(), "SELECT value FROM prefs WHERE key = 'coins'"), ElementsAre("60"));
}

TEST_F(SavedPrefs, AFolderThatCannotBeWrittenAtTheStartIsNamedOnceAndWrittenWhenItCanBe) {
  const SmallDisk disk(kDiskSize);
  struct Case {
    const char* cause;
    // Sets the obstacle up and gives the folder to open, with mend as its counterpart. It runs
    // with full rights, before any are dropped.
    std::function<std::filesystem::path()> prepare;
    std::function<void()> mend;
    /// Where the folder itself may be written, the file that may not.
    const char* namedFile = nullptr;
    bool heldToPermissionBits = false;
  };
  // Those with a save in them play on from it.
  const auto withSave = [&](const std::filesystem::path& place) {
    // The store makes the folder where it is missing. It is closed on return, which saves both
    // values without a commit and frees the folder for the store under test.
    SqliteStore saved(place, log, clock);
    saved.SetInt("coins", 100);
    saved.SetInt("best", 900);
    return place;
  };
  const std::filesystem::path locked = folder.Path() / "locked";
  const std::filesystem::path plain = folder.Path() / "plain";
  using std::filesystem::perm_options;
  using std::filesystem::perms;
  const Case cases[] = {
      {"Read-only file system",
       [&] {
         withSave(disk.Path());
         disk.MakeReadOnly();
         return disk.Path();
       },
       [&] { disk.MakeWritable(); }},
      {"Permission denied",
       [&] {
         withSave(locked);
         permissions(locked, perms::owner_write, perm_options::remove);
         return std::filesystem::path(locked);
       },
       [&] { permissions(locked, perms::owner_write, perm_options::add); }, nullptr, true},
      {"Permission denied",
       [&] {
         withSave(plain);
         // Leaves the file readable but not writable in a folder that may still be written, so the
         // log must name the file and not the folder.
         permissions(plain / "prefs.db", perms::all, perm_options::remove);
         permissions(plain / "prefs.db", perms::owner_read, perm_options::add);
         return std::filesystem::path(plain);
       },
       [&] { permissions(plain / "prefs.db", perms::owner_write, perm_options::add); }, "prefs.db",
       true},
      {"Not a directory",
       [&] {
         folder.Write("game", "a file where the folder should be");
         return folder.Path() / "game";
       },
       [&] { remove(folder.Path() / "game"); }},
      {"Not a directory",
       [&] {
         folder.Write("share", "a file where a folder on the way should be");
         return folder.Path() / "share/game";
       },
       [&] { remove(folder.Path() / "share"); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.cause);
    // Only the first case needs the mounted disk, so the others still run where mounting is not
    // possible.
    if (&test == &cases[0] && !disk.IsMounted()) continue;
    const std::filesystem::path place = test.prepare();
    // Where a file stands in place of a folder on the path, exists gives false and does not throw.
    const bool hadSave = exists(place / "prefs.db");
    std::optional<HeldToPermissionBits> held;
    if (test.heldToPermissionBits) held.emplace();
    store.emplace(place, log, clock);
    EXPECT_EQ(store->Fault(), SaveFault::FolderNotWritable);
    // Places without a save have no coins at all, and those with one must give its 100, so a
    // single check serves both.
    EXPECT_EQ(store->GetInt("coins").value_or(100), 100);
    SaveCoins(5);
    PassSeconds(3);
    EXPECT_EQ(store->GetInt("coins"), 5);
    const std::string named = test.namedFile ? (place / test.namedFile).string() : place.string();
    EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr(named + " cannot be written"),
                                              HasSubstr(test.cause), HasSubstr("until it can"))));

    test.mend();
    // Two seconds let a retry succeed, and the rest is the steady time that has to pass before the
    // log says so.
    PassSeconds(2 + SqliteStore::kCommitsOfSteadySaving / 60);
    // The store quits while the rights are still off, so its last save gets no help from root.
    store.reset();
    held.reset();
    EXPECT_THAT(log.Take(), ElementsAre("Saving works again"));
    store.emplace(place, log, clock);
    EXPECT_EQ(store->GetInt("coins"), 5);
    // This run never set best, so finding it shows that the old save was continued and not
    // replaced by a new one.
    EXPECT_EQ(store->GetInt("best"), hadSave ? std::optional(900) : std::nullopt);
    EXPECT_THAT(log.Take(), IsEmpty());
  }
}

/// The store's saving walked through its changes. Each step does something to the save folder, then
/// the game saves and plays two seconds; what the log and the fault then tell must hold.
TEST_F(SavedPrefs, EachChangeOfSavingIsToldOnceAndWhatWasToldLastHolds) {
  using Said = std::vector<testing::Matcher<const std::string&>>;
  struct Step {
    const char* name;
    std::function<void()> act;
    SaveFault fault;
    // The exact lines of the step, in order. An empty list demands silence.
    Said said;
  };
  struct Walk {
    const char* name;
    /// Before the store opens the folder.
    std::function<void()> prepare;
    std::vector<Step> steps;
    bool heldToPermissionBits = false;
    /// Of the save read at the start, beside what the run saved.
    const char* alsoKept = nullptr;
  };
  std::filesystem::path parent;
  /// What another program put into the folder, which must stay as it was.
  std::optional<std::string> putThere;
  // Holds a lock from outside for as long as it is set; closing the connection lets the lock go.
  std::optional<Connection> holder;
  std::optional<SqliteStore> other;
  const auto nothing = [] {};
  // Makes inserts fail with the given text. The old trigger is dropped first, so the text can
  // change while saving is jammed. The text lands between single quotes and must contain none.
  const auto jamWith = [&](const char* text) {
    Sql(Connect(), "DROP TRIGGER IF EXISTS jam");
    Sql(Connect(), fmt::format("CREATE TRIGGER jam BEFORE INSERT ON prefs BEGIN SELECT "
                               "RAISE(FAIL, '{}'); END",
                               text)
                       .c_str());
  };
  const auto jam = [&] { jamWith("jammed"); };
  const auto unjam = [&] { Sql(Connect(), "DROP TRIGGER jam"); };
  const auto steady = [&] { PassSeconds(SqliteStore::kCommitsOfSteadySaving / 60); };
  // A plain file blocks the path where the store needs a folder. Write takes a path relative to
  // the temporary folder.
  const auto fileWhereTheFolderGoes = [&] {
    folder.Write(saveFolder.lexically_relative(folder.Path()), "a file");
  };
  const auto folderInItsPlace = [&] {
    remove(saveFolder);
    create_directory(saveFolder);
  };
  // As a save copied back by the player.
  const auto goodSave = [&] {
    // 777 is an amount that no walk reaches by counting. The connection closes with the statement,
    // so the bytes read next are the finished file.
    Sql(Connect(),
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs "
        "VALUES('coins', 777)");
    putThere = ReadFile(file);
  };
  const auto unenterableParent = [&](bool withSave) {
    parent = saveFolder.parent_path();
    create_directory(parent);
    if (withSave) {
      create_directory(saveFolder);
      goodSave();
    }
    // The rights go last, since nothing could be put inside afterwards. The walks that use this
    // must also drop the capabilities, or root would enter all the same.
    permissions(parent, std::filesystem::perms::none);
  };
  // Changing the mode takes ownership and not the dropped capabilities, so this works in the
  // middle of a walk.
  const auto rightGiven = [&] { permissions(parent, std::filesystem::perms::owner_all); };
  const auto readOnlyWithSave = [&] {
    create_directory(saveFolder);
    // The store lives for this one statement, so best is saved and the folder released before it
    // becomes read-only.
    SqliteStore(saveFolder, log, clock).SetInt("best", 900);
    permissions(saveFolder, std::filesystem::perms::owner_write,
                std::filesystem::perm_options::remove);
  };
  const auto writable = [&] {
    permissions(saveFolder, std::filesystem::perms::owner_write,
                std::filesystem::perm_options::add);
  };
  const Said cannotBeWritten = {AllOf(HasSubstr("cannot be written"), HasSubstr("until it can"))};
  const Said foundLater = {AllOf(HasSubstr("saved game was found"), HasSubstr("next start"),
                                 HasSubstr("will not be saved"))};
  // The fault is checked two seconds after a step's save, well within the steady time. So a step
  // that cures the cause still expects the old fault and no new line, unless it calls steady
  // itself.
  const Walk walks[] = {
      {"a cause that comes back within the steady time, and after it",
       [&] { create_directory(saveFolder); },
       {{"saves", nothing, SaveFault::None, {}},
        {"jammed", jam, SaveFault::WriteFailing, {AllOf(HasSubstr("failed"), HasSubstr("jammed"))}},
        {"works at once", unjam, SaveFault::WriteFailing, {}},
        {"jammed again", jam, SaveFault::WriteFailing, {}},
        {"works for the steady time",
         [&] {
           unjam();
           steady();
         },
         SaveFault::None,
         {"Saving works again"}},
        {"jammed after that", jam, SaveFault::WriteFailing, {HasSubstr("jammed")}},
        {"works", unjam, SaveFault::WriteFailing, {}}}},
      {"another cause within the stretch",
       [&] { create_directory(saveFolder); },
       {{"saves", nothing, SaveFault::None, {}},
        {"locked from outside",
         [&] {
           holder.emplace(Connect());
           Sql(*holder, "BEGIN EXCLUSIVE");
         },
         SaveFault::SaveLocked,
         {AllOf(HasSubstr("failed"), HasSubstr("locked"))}},
        {"lifted", [&] { holder.reset(); }, SaveFault::SaveLocked, {}},
        {"jammed", jam, SaveFault::WriteFailing, {HasSubstr("jammed")}},
        {"jammed with another text",
         [&] { jamWith("stuck"); },
         SaveFault::WriteFailing,
         {HasSubstr("stuck")}},
        {"works for the steady time",
         [&] {
           unjam();
           steady();
         },
         SaveFault::None,
         {"Saving works again"}}}},
      {"a folder that becomes writable with no save in it",
       fileWhereTheFolderGoes,
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"a folder in its place", folderInItsPlace, SaveFault::FolderNotWritable, {}},
        {"works for the steady time", steady, SaveFault::None, {"Saving works again"}},
        {"a second copy starts",
         [&] {
           // The second copy must refuse to start, and its attempt must not disturb the first,
           // which goes on without a fault.
           EXPECT_THAT([&] { SqliteStore(saveFolder, log, clock); },
                       testing::ThrowsMessage<FatalError>(HasSubstr("another copy")));
         },
         SaveFault::None,
         {}}}},
      {"a folder that becomes writable with a good save put there meanwhile",
       fileWhereTheFolderGoes,
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"a folder with a save in its place",
         [&] {
           folderInItsPlace();
           goodSave();
         },
         SaveFault::SaveFoundLater, foundLater},
        {"plays on", nothing, SaveFault::SaveFoundLater, {}}}},
      {"a folder that becomes writable with a damaged file put there",
       fileWhereTheFolderGoes,
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"a folder with a damaged file in its place",
         [&] {
           folderInItsPlace();
           // Not a database at all. A damaged file met at the start is set aside, but one that
           // turns up during the run must stay as it is.
           putThere = std::string(500, '?');
           folder.Write(file.lexically_relative(folder.Path()), *putThere);
         },
         SaveFault::SaveFoundLater, foundLater}}},
      {"a folder that becomes writable while another copy holds it",
       fileWhereTheFolderGoes,
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"a folder in its place, used by another copy",
         [&] {
           folderInItsPlace();
           other.emplace(saveFolder, log, clock);
         },
         SaveFault::FolderInUse,
         {AllOf(HasSubstr("Another copy"), HasSubstr("will not be saved"))}},
        {"the other copy saves and quits",
         [&] {
           other->SetInt("coins", 1000);
           other.reset();
           // Taken after the other copy has quit, so it holds that copy's final save. The fault
           // stays although the folder is free now: this run must not write over those coins.
           putThere = ReadFile(file);
         },
         SaveFault::FolderInUse,
         {}}}},
      {"a folder whose save read at the start is gone when it can be written",
       readOnlyWithSave,
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"the save is removed, and the folder can be written",
         [&] {
           // With the file gone there is nothing to overwrite, so the store writes out what it
           // read at the start together with the new coins.
           writable();
           remove(file);
         },
         SaveFault::FolderNotWritable,
         {}}},
       true,
       "best=900"},
      {"a folder whose save read at the start is replaced when it can be written",
       readOnlyWithSave,
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"the save is replaced, and the folder can be written",
         [&] {
           writable();
           remove(file);
           // This is not the save that was read at the start, so it must be left alone like any
           // other found later.
           goodSave();
         },
         SaveFault::SaveFoundLater, foundLater}},
       true},
      {"a folder behind one that may not be entered",
       [&] { unenterableParent(false); },
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"the right is given", rightGiven, SaveFault::FolderNotWritable, {}},
        {"works for the steady time", steady, SaveFault::None, {"Saving works again"}}},
       true},
      {"a save behind a folder that may not be entered",
       [&] { unenterableParent(true); },
       {{"starts", nothing, SaveFault::FolderNotWritable, cannotBeWritten},
        {"the right is given", rightGiven, SaveFault::SaveFoundLater, foundLater}},
       true},
  };
  int walkNumber = 0;
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    store.reset();
    putThere.reset();
    // Each walk gets a folder of its own, of which only the parent is made here. Whether "game" is
    // then a folder, a file or nothing is up to prepare.
    saveFolder = folder.Path() / fmt::format("walk{}", ++walkNumber) / "game";
    file = saveFolder / "prefs.db";
    create_directory(saveFolder.parent_path());
    walk.prepare();
    std::optional<HeldToPermissionBits> held;
    // Comes after prepare, which sets the stage with full rights, and before the store opens the
    // folder.
    if (walk.heldToPermissionBits) held.emplace();
    store.emplace(saveFolder, log, clock);
    int coins = 0;
    for (const Step& step : walk.steps) {
      SCOPED_TRACE(step.name);
      step.act();
      // The amount grows with the steps, so there is something new to save in each. A walk of
      // three steps ends with coins=3.
      SaveCoins(++coins);
      PassSeconds(2);
      EXPECT_EQ(store->Fault(), step.fault);
      EXPECT_THAT(log.Take(), testing::ElementsAreArray(step.said));
    }
    // The store quits before the rights come back, and the files are read only after that.
    store.reset();
    held.reset();
    EXPECT_THAT(log.Take(), IsEmpty()) << "at the quit";
    if (putThere) {
      EXPECT_TRUE(ReadFile(file) == putThere) << "untouched";
    } else {
      std::vector<std::string> kept;
      // Goes in first because OnDisk sorts by key, and best comes before coins.
      if (walk.alsoKept) kept.emplace_back(walk.alsoKept);
      kept.push_back(fmt::format("coins={}", coins));
      EXPECT_EQ(OnDisk(), kept);
    }
  }
}

TEST_F(SavedPrefs, AFolderThatIsNeverMendedIsToldAtTheStartAndAtTheEndOnOneLineEach) {
  // As a folder named in a variable of the system may be.
  const std::string oddName = "odd\x1b[31m\nname";
  folder.Write(oddName, "a file where the folder should be");
  // Too long for the system, and so never a save that could not be read.
  const std::string longName(300, 'o');
  // The first name is looked for by its part before the control characters, as those may not
  // appear in the log as they are. The second is 300 characters long, beyond the 255 that common
  // Linux file systems allow.
  for (const auto& [place, named] : {std::pair(folder.Path() / oddName, "odd"s),
                                     std::pair(folder.Path() / longName / "game", longName)}) {
    SCOPED_TRACE(named);
    store.emplace(place, log, clock);
    for (int coins = 1; coins <= 60; ++coins) {
      SaveCoins(coins);
      PassSeconds(1);
    }
    store.reset();
    const std::vector<std::string> lines = log.Take();
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("cannot be written"),
                            AllOf(HasSubstr("Nothing of this run"), HasSubstr("could be kept"))));
    // Neither line may contain a byte below the space, so a line break or an escape in the name
    // cannot split or colour the log. Taking bytes as unsigned keeps those of UTF-8 from counting
    // as negative.
    EXPECT_THAT(lines, Each(AllOf(HasSubstr(named), testing::Truly([](const std::string& line) {
                                    return std::ranges::none_of(
                                        line, [](unsigned char byte) { return byte < ' '; });
                                  }))));
  }
}

TEST_F(SavedPrefs, ASaveLeftByAKillOnAFullDiskIsReadWhereItCanBeAndNeverCalledUnreadable) {
  const SmallDisk disk(kDiskSize);
  if (!disk.IsMounted()) GTEST_SKIP() << "a disk cannot be mounted here";
  // A key that ends in the mark is not read at the start but when it is asked for, so this text
  // also tests reading after the opening.
  const std::string kept = std::string("record") + std::string(kKeptTextMark);
  store->SetString(kept, "as it was");
  SaveCoins(100);
  const TempFolder killed;
  // Copied under the open store, so the last commit is still in the write-ahead log, as after a
  // kill.
  copy(folder.Path(), killed.Path());
  // The index of the write-ahead log is made anew by the next start, which needs room for it.
  ASSERT_TRUE(remove(killed.Path() / "prefs.db-shm"));
  ASSERT_TRUE(exists(killed.Path() / "prefs.db-wal"));
  struct Case {
    const char* name;
    bool readOnlyFile;
    // Empty where the save cannot be read for now; the kept text is then missing too.
    std::optional<int> coins;
    SaveFault fault;
    const char* said;
  };
  const Case cases[] = {
      {"readable without writing", false, 100, SaveFault::DiskFull, "is saved when there is room"},
      // Where it must be read as it is, the index would have to be made on the disk.
      {"read-only", true, std::nullopt, SaveFault::SaveNeedsRoom, "untouched"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The store must let go of the files before the disk is cleared for the next case.
    store.reset();
    for (const auto& entry : std::filesystem::directory_iterator(disk.Path())) remove(entry);
    copy(killed.Path(), disk.Path());
    if (test.readOnlyFile) {
      permissions(disk.Path() / "prefs.db", std::filesystem::perms::owner_read);
    }
    // Filled after the copy, so the save is complete but there is no room for anything new.
    disk.Fill();
    std::optional<HeldToPermissionBits> held;
    if (test.readOnlyFile) held.emplace();
    saveFolder = disk.Path();
    file = saveFolder / "prefs.db";
    store.emplace(saveFolder, log, clock);
    EXPECT_EQ(store->GetInt("coins"), test.coins);
    EXPECT_EQ(store->GetString(kept),
              test.coins ? std::optional<std::string>("as it was") : std::nullopt);
    EXPECT_EQ(store->Fault(), test.fault);
    const std::vector<std::string> lines = log.Take();
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr(file.string()), HasSubstr("disk is full"),
                                      HasSubstr(test.said))));
    EXPECT_THAT(lines, Each(Not(HasSubstr("cannot be read"))));
    // This must not reach the save: the disk is still full when the store quits, and the 100 is
    // expected back.
    SaveCoins(40);
    PassSeconds(2);
    store.reset();
    held.reset();
    disk.Free();
    if (test.readOnlyFile) {
      permissions(disk.Path() / "prefs.db", std::filesystem::perms::owner_write,
                  std::filesystem::perm_options::add);
    }
    EXPECT_EQ(Reopen().GetInt("coins"), 100) << "the save is as it was";
    SaveCoins(30);
    EXPECT_EQ(Reopen().GetInt("coins"), 30);
    EXPECT_EQ(store->Fault(), SaveFault::None);
    // Drops what was said meanwhile, so that the next case starts with an empty log.
    log.Take();
  }
}

// An empty file is not treated as damage: nothing is set aside, and one line names the file.
TEST_F(SavedPrefs, AnEmptyFileStartsANewPlayerAndSaysSo) {
  store.reset();
  folder.Write("prefs.db", "");
  Reopen();
  EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("empty"))));
  EXPECT_THAT(store->Committed(), IsEmpty());
  SaveCoins(5);
  EXPECT_THAT(OnDisk(), ElementsAre("coins=5"));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SavedPrefs, EachDamagedFileIsSetAsideWhole) {
  // The store has saved nothing yet, so the path is free. Each file is removed once its bytes are
  // taken, as the next CREATE TABLE would fail on a table that is already there.
  const auto fileWith = [&](const char* sql) {
    Sql(Connect(), sql);
    std::string bytes = ReadFile(file).value();
    remove(file);
    return bytes;
  };
  // Each of these tables would take the rows that the game reads, but not those that it writes.
  const std::string otherTables[] = {
      fileWith("CREATE TABLE prefs(flavour)"),
      fileWith("CREATE TABLE prefs(key TEXT PRIMARY KEY, value, flavour NOT NULL)"),
      fileWith("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', 3)"),
      fileWith("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)")};
  store->SetString("history", std::string(100'000, 'x'));
  Reopen();
  // The start of a real save of more than 100,000 bytes: its header is valid, but most of its
  // pages are missing.
  const std::string cutShort = ReadFile(file).value().substr(0, 20'000);

  int number = 0;
  for (const std::string& bytes : {std::string(500, '?'), otherTables[0], otherTables[1],
                                   otherTables[2], otherTables[3], cutShort}) {
    SCOPED_TRACE(++number);
    // Closed before the file is replaced, so that its quit cannot write into the damaged one.
    store.reset();
    folder.Write("prefs.db", bytes);
    Reopen();
    SaveCoins(number);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("set aside")));
    // The files set aside pile up and are numbered in turn: the third of the list becomes
    // prefs.db.damaged-3. The bytes must match exactly.
    EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), number)) == bytes);
    EXPECT_THAT(OnDisk(), ElementsAre(fmt::format("coins={}", number)));
  }
}

// The table is swapped under an open store. Only coins is set afterwards, so best can come back
// only if the store writes out everything it holds in memory.
TEST_F(SavedPrefs, DamageDuringPlayLosesNothing) {
  for (const char* table :
       {"prefs(flavour)", "prefs(key TEXT PRIMARY KEY, value, flavour NOT NULL)"}) {
    SCOPED_TRACE(table);
    store->SetInt("best", 900);
    SaveCoins(5);
    Sql(Connect(), fmt::format("DROP TABLE prefs; CREATE TABLE {}", table).c_str());
    SaveCoins(6);
    PassSeconds(2);
    EXPECT_THAT(OnDisk(), ElementsAre("best=900", "coins=6"));
  }
}

TEST_F(SavedPrefs, DamageDuringPlayCarriesTheKeptTextsThatCanStillBeRead) {
  const std::string kept = std::string("record") + std::string(kKeptTextMark);
  store->SetString(kept, "as it was");
  SaveCoins(5);
  // After reopening, the kept text is in the file and not in memory, so it has to be read from the
  // damaged table to be carried over.
  Reopen();
  // Its rows can still be read, but no longer written.
  Sql(Connect(), "ALTER TABLE prefs ADD COLUMN flavour DEFAULT 1");
  SaveCoins(6);
  PassSeconds(2);
  EXPECT_THAT(log.Take(),
              AllOf(Contains(HasSubstr("set aside")), Not(Contains(HasSubstr("cannot be read")))));
  EXPECT_THAT(OnDisk(), ElementsAre("coins=6", kept + "='as it was'"));
}

TEST_F(SavedPrefs, AKeptTextIsReadOnlyWhenAskedFor) {
  const std::string kept = std::string("record") + std::string(kKeptTextMark);
  store->SetString(kept, std::string(100'000, 'k'));
  SaveCoins(5);
  Reopen();
  // Absent from the values loaded at the start, the text is still found by HasKey and read in full
  // by GetString.
  EXPECT_FALSE(store->Committed().contains(kept)) << "not read at the start";
  EXPECT_TRUE(store->HasKey(kept));
  EXPECT_EQ(store->GetString(kept), std::string(100'000, 'k'));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SavedPrefs, ASaveThatCouldNotBeReadIsNotReplacedByANewGame) {
  SaveCoins(100);
  store.reset();
  Connection holder = Connect();
  // The lock keeps the store from reading the save when it opens.
  Sql(holder, "BEGIN EXCLUSIVE");
  Reopen();
  // The lock is gone before the new game saves, so nothing but the store's own restraint protects
  // the 100 coins from the 0.
  holder.reset();
  SaveCoins(0);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("cannot be read")));
  EXPECT_EQ(store->Fault(), SaveFault::SaveUnreadable);
  EXPECT_EQ(Reopen().GetInt("coins"), 100);
}

}  // namespace
}  // namespace sous
