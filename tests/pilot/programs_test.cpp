#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "sandbox/process.h"
#include "sandbox/scoped_variable.h"

namespace sous {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::array kPrograms{"sous-slide", "pilot", "bench", "soak", "gallery"};

std::vector<std::string> Command(std::string_view program,
                                 const std::vector<std::string_view>& words) {
  std::vector<std::string> command{BuiltProgram(program)};
  command.insert(command.end(), words.begin(), words.end());
  return command;
}

/// Whatever a program would open or make, it must not get as far as that.
class ProgramsBeforeTheyStart : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    EXPECT_FALSE(std::filesystem::exists("--help"));
  }

  const TempFolder data;
  const ScopedVariable noDisplay{"DISPLAY", std::nullopt};
  const ScopedVariable dataHome{"XDG_DATA_HOME", data.Path().string()};
};

TEST_F(ProgramsBeforeTheyStart, AnswerHelpWithTheirUsage) {
  for (const std::string_view name : kPrograms) {
    for (const std::vector<std::string_view>& words : {std::vector<std::string_view>{"--help"},
                                                       {"-h"},
                                                       {"--help", "--games"},
                                                       {"shots", "--help"}}) {
      Process program(Command(name, words));
      EXPECT_EQ(program.ExitStatus(), 0) << name << ' ' << words[0];
      EXPECT_THAT(program.Output(), Contains(StartsWith(fmt::format("usage: {}", name)))) << name;
      EXPECT_THAT(program.Errors(), IsEmpty()) << name;
    }
  }
}

TEST_F(ProgramsBeforeTheyStart, RefuseAnOptionThatTheyDoNotKnowByName) {
  for (const std::string_view name : kPrograms) {
    for (const std::string_view unknown : {"--loud", "-q"}) {
      Process program(Command(name, {unknown}));
      EXPECT_EQ(program.ExitStatus(), 2) << name << ' ' << unknown;
      EXPECT_THAT(program.Errors(),
                  AllOf(Contains(AllOf(StartsWith(fmt::format("{}: ", name)), HasSubstr(unknown))),
                        Contains(StartsWith(fmt::format("usage: {}", name)))))
          << name;
      EXPECT_THAT(program.Output(), IsEmpty()) << name;
    }
  }
}

TEST_F(ProgramsBeforeTheyStart, RefuseWordsOutOfPlaceByName) {
  struct Case {
    std::string_view program;
    std::vector<std::string_view> words;
    std::string_view named;
  };
  const std::vector<Case> cases{{"sous-slide", {"shots"}, "shots"},
                                {"gallery", {"shots", "12x34"}, "12x34"},
                                {"bench", {"play", "fast"}, "fast"},
                                {"soak", {"--games", "1", "--kills", "1"}, "--kills"},
                                {"soak", {"--seed", "1", "--games"}, "--games"},
                                {"soak", {"--seed", "1", "--seed", "2", "--games"}, "--seed"},
                                {"soak", {"--kills", "1", "--kills", "2"}, "twice"},
                                {"pilot", {"--data", "a", "--data", "b", "--size"}, "--data"}};
  for (const auto& [name, words, named] : cases) {
    Process program(Command(name, words));
    EXPECT_EQ(program.ExitStatus(), 2) << name << ' ' << named;
    EXPECT_THAT(program.Errors(),
                Contains(AllOf(StartsWith(fmt::format("{}: ", name)), HasSubstr(named))))
        << name;
  }
}

TEST_F(ProgramsBeforeTheyStart, NameWhatTheSystemCannotTakeAndEndWithoutAborting) {
  constexpr std::size_t kLongerThanAnyPath = 5000;
  const std::string tooLong = "/tmp/" + std::string(kLongerThanAnyPath, 'a');
  struct Case {
    std::string_view program;
    std::vector<std::string_view> words;
    std::string_view named;
  };
  const std::vector<Case> cases{{"pilot", {"--assets", tooLong}, "--assets"},
                                {"gallery", {tooLong, "1080x1920"}, "aaaa"}};
  for (const auto& [name, words, named] : cases) {
    Process program(Command(name, words));
    EXPECT_EQ(program.ExitStatus(), 1) << name;
    EXPECT_THAT(program.Errors(),
                Contains(AllOf(StartsWith(fmt::format("{}: ", name)), HasSubstr(named))))
        << name;
  }
}

}  // namespace
}  // namespace sous
