#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/scope_exit.h"
#include "platform/assets/files.h"
#include "sandbox/loopback_server.h"
#include "sandbox/process.h"
#include "sandbox/scoped_variable.h"
#include "sandbox/temp_folder.h"

namespace sous {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::HasSubstr;

enum class Kind { Fifo, Folder };

constexpr std::array kKinds{Kind::Fifo, Kind::Folder};

std::string WhatItIs(Kind kind) {
  return kind == Kind::Fifo ? "it is a FIFO, not a regular file" : "it is a folder, not a file";
}

/// The pilot on a copy of the built assets made of links, in which something that is no file can
/// take the place of one. A program that would wait on it for good fails by the time limit of
/// `Process` and is killed, rather than holding up the tests.
class PilotAmongWhatIsNotAFile {
 public:
  PilotAmongWhatIsNotAFile() {
    const fs::path built = FindAssetFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
      const fs::path copy = Assets() / entry.path().lexically_relative(built);
      if (entry.is_directory()) {
        fs::create_directories(copy);
      } else {
        fs::create_symlink(entry, copy);
      }
    }
  }

  fs::path Assets() const { return folder.Path() / "assets"; }
  fs::path Beside(std::string_view name) const { return folder.Path() / name; }

  static void Put(Kind kind, const fs::path& path) {
    fs::remove(path);
    if (kind == Kind::Folder) {
      fs::create_directory(path);
    } else {
      ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << path;
    }
  }

  Process Run(const std::string& input, const std::vector<std::string>& options = {}) const {
    std::vector<std::string> command{BuiltProgram("pilot"), "--data", Beside("data").string(),
                                     "--assets", Assets().string()};
    command.insert(command.end(), options.begin(), options.end());
    return Process(command, input);
  }

 private:
  const TempFolder folder;
  const ScopedVariable noDisplay{"DISPLAY", std::nullopt};
};

TEST(WhatIsNotAFile, InThePlaceOfAPictureOrASoundStopsTheStartNamingWhatItIs) {
  struct Case {
    std::vector<std::string> placed;
    std::string named;
    std::string input;
  };
  // At the pilot's size, the splash is drawn from its copy at half the reference size.
  const std::vector<Case> cases{
      {{"art/brand/splash@25.png", "art/brand/splash@50.png", "art/brand/splash@100.png"},
       "art/brand/splash@50.png",
       "shot"},
      {{"sound/click.ogg"}, "sound/click.ogg", "wait 2"}};
  for (const Kind kind : kKinds) {
    for (const auto& [placed, named, command] : cases) {
      const PilotAmongWhatIsNotAFile pilot;
      for (const std::string& file : placed) pilot.Put(kind, pilot.Assets() / file);
      const std::string input =
          command == "shot" ? fmt::format("wait 1\nshot {}", pilot.Beside("shown.png").string())
                            : command;
      Process program = pilot.Run(input + '\n');
      EXPECT_EQ(program.ExitStatus(), 1) << input;
      EXPECT_THAT(program.Errors(),
                  Contains(HasSubstr(fmt::format(
                      "{} is unusable: {}", (pilot.Assets() / named).string(), WhatItIs(kind)))))
          << input;
    }
  }
}

TEST(WhatIsNotAFile, AsTheTargetOfAShotIsRefusedByNameAndThePilotGoesOn) {
  for (const auto& [kind, read] : {std::pair(Kind::Fifo, false), std::pair(Kind::Fifo, true),
                                   std::pair(Kind::Folder, false)}) {
    const PilotAmongWhatIsNotAFile pilot;
    const fs::path target = pilot.Beside("shot.png");
    pilot.Put(kind, target);
    // With a reader, the FIFO can be opened to be written without waiting, and only what was
    // opened shows what it is. The reader takes nothing, so a writer would fill it and wait.
    const int reader = read ? open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    const ScopeExit closeReader([reader] {
      if (reader >= 0) close(reader);
    });
    Process program = pilot.Run(fmt::format("shot {}\nwait 1\n", target.string()));
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_THAT(program.Output(),
                Contains(HasSubstr(fmt::format(R"("error":"{} cannot be written: {}")",
                                               target.string(), WhatItIs(kind)))));
    EXPECT_THAT(program.Output(), Contains(R"({"ok":true})")) << read;
  }
}

TEST(WhatIsNotAFile, AsTheCertificatesOfTheRemoteValuesFailsTheFetchByNameAndEndsWithThePilot) {
  LoopbackServer server(LoopbackServer::Scheme::Https);
  server.Serve("{}");
  for (const Kind kind : kKinds) {
    const PilotAmongWhatIsNotAFile pilot;
    const fs::path certificates = pilot.Beside("trusted.pem");
    pilot.Put(kind, certificates);
    Process program = pilot.Run("wait 3\nstate\n",
                                {"--remote", server.Url(), "--remote-ca", certificates.string()});
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_THAT(program.Output(),
                Contains(HasSubstr(fmt::format("the certificates {} cannot be read: {}",
                                               certificates.string(), WhatItIs(kind)))));
  }
  EXPECT_EQ(server.RequestCount(), 0);
}

}  // namespace
}  // namespace sous
