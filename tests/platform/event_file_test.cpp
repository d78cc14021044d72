#include "platform/event_file.h"

#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/files.h"
#include "platform/headless/headless_device.h"
#include "sandbox/temp_folder.h"

namespace sous {
namespace {

class EventFileTest : public testing::Test {
 protected:
  std::string Read(std::string_view name) const { return ReadFile(folder.Path() / name).value(); }

  TempFolder folder;
  VirtualClock clock{HeadlessOptions().utc};
};

TEST_F(EventFileTest, EachEventIsOneLineAndALaterRunAppends) {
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
  for (int number = 0; number < 200; ++number) file.LogEvent(fmt::format("E{}", number), {});
  EXPECT_THROW(file.LogEvent(std::string(kLimit, 'x'), {}), std::length_error);

  const std::string kept = Read(EventFile::kPreviousFileName) + Read(EventFile::kFileName);
  EXPECT_LE(kept.size(), 2 * kLimit);
  for (int number = 190; number < 200; ++number)
    EXPECT_THAT(kept, testing::HasSubstr(fmt::format("E{}", number)));
}

TEST_F(EventFileTest, AFolderThatCannotBeWrittenIsReported) {
  folder.Write("taken", "a file, not a folder");
  EventFile file(folder.Path() / "taken", clock);
  EXPECT_EQ(file.CheckAndFixDependencies(), AnalyticsStatus::StorageUnavailable);
  EXPECT_THROW(file.LogEvent("Lost", {}), std::runtime_error);
}

}  // namespace
}  // namespace sous
