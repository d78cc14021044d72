/*
 * Fetches values from a loopback server and checks which of them can be read after each
 * activation. A test sets the server's next answer, then fetches and activates, since fetched
 * values are not read before that. A failed fetch leaves the old values in place, and a good one
 * replaces them all.
 */
#include "platform/net/http_remote_config.h"

#include "engine/tasks/task.h"
#include "sandbox/loopback_server.h"
#include "support/app_test.h"

namespace sous {
namespace {

using namespace std::chrono_literals;

using testing::ElementsAre;
using testing::IsEmpty;

class RemoteValues : public AppTest {
 protected:
  void FetchAndActivate() {
    const TaskHandle fetch = LaunchInApp(config->Fetch(0ms));
    ASSERT_TRUE(WaitUntil([&] { return !fetch.IsRunning(); }));
    config->Activate();
  }

  LoopbackServer server;
  // Opened by a temporary service, so it has to live on without it.
  std::unique_ptr<RemoteConfig> config = HttpRemoteConfigService().Open({.url = server.Url()});
};

TEST_F(RemoteValues, AreNoneUntilAnAnswerIsActivatedAndStayUntilAnother) {
  config->Activate();
  EXPECT_THAT(*config->Keys(), IsEmpty());
  EXPECT_EQ(config->GetString("soup"), "");

  server.Serve(R"({"soup": "hot"})");
  FetchAndActivate();
  const auto keys = config->Keys();
  EXPECT_THAT(*keys, ElementsAre("soup"));

  // Activated although the fetch failed: there is nothing new to take over, and "hot" stays.
  server.Serve("", 503);
  FetchAndActivate();
  EXPECT_EQ(config->GetString("soup"), "hot");

  server.Serve(R"({"bread": 2})");
  FetchAndActivate();
  EXPECT_THAT(*config->Keys(), ElementsAre("bread"));
  EXPECT_EQ(config->GetString("soup"), "");
  // The keys that were read before are still what they were.
  EXPECT_THAT(*keys, ElementsAre("soup"));
}

}  // namespace
}  // namespace sous
