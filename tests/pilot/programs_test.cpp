/*
 * Runs each built program with command lines that must end it early, and checks its exit status,
 * its messages and that it left nothing behind. The fixture points the programs' data folder at an
 * empty temporary one and takes the display away, and TearDown looks for traces after each test.
 * Asking for help ends with 0, a refused command line with 2, and a path that the system cannot
 * take with 1. Messages must also stay plain single lines, whatever bytes the words contain.
 */
#include <algorithm>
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
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::Truly;

// Tests that loop over this list hold every program in it to the same rules, so a name added here
// has to answer help and refuse unknown options in the same form.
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
    // XDG_DATA_HOME leads here, so a program that opened its store in the default place before
    // reading its words would leave something in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    // Nor where it runs, as an empty name would have it.
    for (const char* made : {"--help", "prefs.db", "1080x1920"}) {
      EXPECT_FALSE(std::filesystem::exists(made)) << made;
    }
  }

  /// What a terminal shows as it is: no escape, no byte of a broken character.
  static bool IsPlainLine(const std::string& line) {
    // Bytes from 0x80 up fail whether char is signed or not: as negative values they lie below the
    // blank, as positive ones above 0x7f. An empty line passes.
    return std::ranges::all_of(line, [](char each) { return each >= ' ' && each < '\x7f'; });
  }

  // Must stay above dataHome, which takes its path from this folder while the fixture is being
  // built.
  const TempFolder data;
  const ScopedVariable noDisplay{"DISPLAY", std::nullopt};
  const ScopedVariable dataHome{"XDG_DATA_HOME", data.Path().string()};
};

TEST_F(ProgramsBeforeTheyStart, AnswerHelpWithTheirUsage) {
  for (const std::string_view name : kPrograms) {
    // Help wins over whatever else is wrong, such as "--games" without its number or a stray word
    // in front.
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
      // A refusal goes to the error output along with the usage, and the standard output stays
      // empty for whoever reads results from it.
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
  // Where a line has two faults, the earlier one is named: with "--seed" given twice and "--games"
  // lacking its number, the message is about "--seed". The raw strings hold a backslash and
  // letters, so an escape byte in a word is expected back as the four characters \x1b.
  std::vector<Case> cases{
      {"sous-slide", {"shots"}, "shots"},
      {"gallery", {"shots", "12x34"}, "12x34"},
      {"bench", {"play", "fast"}, "fast"},
      {"soak", {"--games", "1", "--kills", "1"}, "--kills"},
      {"soak", {"--seed", "1", "--games"}, "--games"},
      {"soak", {"--seed", "1", "--seed", "2", "--games"}, "--seed"},
      {"soak", {"--kills", "1", "--kills", "2"}, "twice"},
      {"pilot", {"--data", "a", "--data", "b", "--size"}, "--data"},
      {"bench", {"start", "save", "start"}, "start is given twice"},
      {"pilot", {"--data", ""}, "--data is given an empty name"},
      {"pilot", {"--seed", "1", "--assets", ""}, "--assets is given an empty name"},
      {"pilot", {"--remote-ca", ""}, "--remote-ca is given an empty name"},
      {"gallery", {"", "1080x1920"}, "the folder is given an empty name"},
      {"gallery", {"shots", "12x\x1b[2J\xff"}, R"("12x\x1b[2J\xff" is not)"},
      {"soak", {"--games", "1", "\xff\xfe"}, R"(unexpected word "\xff\xfe")"},
      {"sous-slide", {""}, R"(unexpected word "")"},
  };
  // A word that would forge a line of its own, as the soak's last.
  for (const std::string_view name : kPrograms) {
    // The word contains a real line break, while the expected text has a backslash and an n.
    // Printed as it came, its second half would start a line that reads like a result of the soak.
    cases.push_back({name,
                     {"--x\x1b[2J\nsoak: No fault in 20 kills."},
                     R"(unknown option "--x\x1b[2J\nsoak: No fault in 20 kills.")"});
  }
  for (const auto& [name, words, named] : cases) {
    Process program(Command(name, words));
    EXPECT_EQ(program.ExitStatus(), 2) << name << ' ' << named;
    // The three conditions belong together: some line names the program and the word at fault, no
    // line has a control or broken byte, and none begins with the forged result.
    EXPECT_THAT(program.Errors(),
                AllOf(Contains(AllOf(StartsWith(fmt::format("{}: ", name)), HasSubstr(named))),
                      Each(Truly(IsPlainLine)), Not(Contains(StartsWith("soak: No fault")))))
        << name;
  }
}

TEST_F(ProgramsBeforeTheyStart, NameWhatTheSystemCannotTakeAndEndWithoutAborting) {
  // Linux takes paths of up to 4096 bytes, so the system refuses this one wherever it is used.
  constexpr std::size_t kLongerThanAnyPath = 5000;
  // Case keeps views and not copies, so this string and throughFile have to outlive the list of
  // cases.
  const std::string tooLong = "/tmp/" + std::string(kLongerThanAnyPath, 'a');
  struct Case {
    std::string_view program;
    std::vector<std::string_view> words;
    std::string_view named;
  };
  // A folder apart from the fixture's own, which has to be empty at the end of the test.
  const TempFolder elsewhere;
  elsewhere.Write("file", "");
  // "file" is a regular file, so no folder can be made beneath it. The rest of the name tries to
  // break the line and forge a message of the gallery.
  const std::string throughFile = (elsewhere.Path() / "file/x\x1b[2J\ngallery: done").string();
  const std::vector<Case> cases{
      {"pilot", {"--assets", tooLong}, "--assets"},
      {"gallery", {tooLong, "1080x1920"}, "aaaa"},
      {"gallery", {throughFile, "1080x1920"}, R"(/file/x\x1b[2J\ngallery: done/1080x1920")"}};
  for (const auto& [name, words, named] : cases) {
    Process program(Command(name, words));
    // Status 1 and not 2, since the words themselves are in order. A program ended by an uncaught
    // exception would not report 1 with a message under its own name.
    EXPECT_EQ(program.ExitStatus(), 1) << name;
    EXPECT_THAT(program.Errors(),
                AllOf(Contains(AllOf(StartsWith(fmt::format("{}: ", name)), HasSubstr(named))),
                      Each(Truly(IsPlainLine)), Not(Contains(StartsWith("gallery: done")))))
        << name;
  }
}

}  // namespace
}  // namespace sous
