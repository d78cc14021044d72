/*
 * Logs events into files in a temporary folder and reads the files back as text. A virtual clock
 * makes the time in each line exact, so whole lines can be compared. The tests follow a file as it
 * is appended to by a later run, as it reaches its limit and makes way for a new one, and as its
 * folder turns out not to be writable. That last failure is thrown once and then kept quiet by the
 * same EventFile.
 */
#include "platform/event_file.h"

#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/files.h"
#include "platform/headless/headless_device.h"
#include "sandbox/small_disk.h"
#include "sandbox/temp_folder.h"

namespace sous {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class EventFileTest : public testing::Test {
 protected:
  std::string Read(std::string_view name) const { return ReadFile(folder.Path() / name).value(); }

  TempFolder folder;
  VirtualClock clock{HeadlessOptions().utc};
};

TEST_F(EventFileTest, EachEventIsOneLineAndALaterRunAppends) {
  // This first writer is a temporary and is gone at the end of the statement, so `later` finds a
  // finished file, as the next run of a game would.
  EventFile(folder.Path(), clock)
      .LogEvent("Quest", std::array{AnalyticsParameter{"Quest", "\"a\"\nb"}});
  EventFile later(folder.Path(), clock);
  EXPECT_EQ(later.CheckAndFixDependencies(), AnalyticsStatus::Available);
  later.LogEvent("Bare", {});
  EXPECT_EQ(Read(EventFile::kFileName),
            R"({"time":"2027-03-01T10:00:00Z","event":"Quest",)"
            R"("parameters":[{"name":"Quest","value":"\"a\"\nb"}]})"
            "\n"
            R"({"time":"2027-03-01T10:00:00Z","event":"Bare","parameters":[]})"
            "\n");
}

TEST_F(EventFileTest, TheOldestEventsMakeRoom) {
  constexpr std::size_t kLimit = 1000;
  EventFile file(folder.Path(), clock, kLimit);
  // A line for E190 takes 63 bytes, so a file of 1000 holds 15 of them and the 200 events, about
  // 12,500 bytes, fill it many times over. The last ten take 630 bytes and must still be in the
  // two files that are kept.
  for (int number = 0; number < 200; ++number) file.LogEvent(fmt::format("E{}", number), {});
  // The name alone is as long as the limit, so the line would not fit even into an empty file.
  // Nothing that was kept may be lost for it.
  EXPECT_THROW(file.LogEvent(std::string(kLimit, 'x'), {}), std::length_error);

  const std::string kept = Read(EventFile::kPreviousFileName) + Read(EventFile::kFileName);
  EXPECT_LE(kept.size(), 2 * kLimit);
  for (int number = 190; number < 200; ++number)
    EXPECT_THAT(kept, HasSubstr(fmt::format("E{}", number)));
}

TEST_F(EventFileTest, AFolderThatCannotBeWrittenIsReportedOnceThenEventsAreDroppedQuietly) {
  constexpr std::size_t kLimit = 1000;
  const SmallDisk disk(64 * 1024);
  struct Case {
    const char* cause;
    std::function<std::filesystem::path()> prepare;
  };
  const Case cases[] = {
      {"Not a directory",
       [&] {
         folder.Write("taken", "a file, not a folder");
         return folder.Path() / "taken";
       }},
      // A full file must make way for the next event, and cannot.
      {"Read-only file system",
       [&] {
         EventFile writable(disk.Path(), clock, kLimit);
         writable.CheckAndFixDependencies();
         // A Filler line is 65 bytes, so this stops at 8 lines, or 520 bytes. The long event below
         // takes 559, and together they pass 1000: the file has to be replaced, which a read-only
         // disk refuses.
         while (std::filesystem::file_size(disk.Path() / EventFile::kFileName) < kLimit / 2)
           writable.LogEvent("Filler", {});
         disk.MakeReadOnly();
         return disk.Path();
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.cause);
    // Where the small disk could not be mounted, only the case that needs it is left out.
    if (&test == &cases[1] && !disk.IsMounted()) continue;
    const std::filesystem::path place = test.prepare();
    EventFile file(place, clock, kLimit);
    EXPECT_EQ(file.CheckAndFixDependencies(), AnalyticsStatus::StorageUnavailable);
    const std::string longName(kLimit / 2, 'x');
    EXPECT_THAT([&] { file.LogEvent(longName, {}); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(
                    HasSubstr((place / EventFile::kFileName).string()), HasSubstr(test.cause))));
    // Has to be the same `file` as above, for it is the object that remembers its report.
    for (int event = 0; event < 3; ++event) EXPECT_NO_THROW(file.LogEvent(longName, {}));
  }
}

}  // namespace
}  // namespace sous
