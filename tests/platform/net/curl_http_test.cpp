/*
 * Sends real HTTP and HTTPS requests to servers on the loopback interface and checks what counts
 * as a success, what is refused and on which thread the work is done. Most tests go through Fetch,
 * which starts a transfer on the device's client, waits for its end and gives back the body or
 * nothing. The servers count requests and hang-ups, which shows what the client never sent or gave
 * up. The last test starts the pilot program instead, to compare a CA file with the certificates
 * that the system trusts.
 */
#include "platform/net/curl_http.h"

#include <stdexcept>
#include <thread>

#include <boost/json/parse.hpp>

#include "sandbox/loopback_server.h"
#include "sandbox/process.h"
#include "sandbox/system_trust.h"
#include "support/app_test.h"

namespace sous {
namespace {

using namespace std::chrono_literals;

using testing::HasSubstr;

class HttpTransfers : public AppTest {
 protected:
  std::optional<std::string> Fetch(const std::string& url, std::chrono::milliseconds limit = 20s) {
    return Fetch(url, {.timeout = limit});
  }

  /// Keeps what went wrong in `error`.
  std::optional<std::string> Fetch(const std::string& url, const HttpOptions& options) {
    const auto request = device.http.Get(url, options);
    EXPECT_TRUE(WaitUntil([&] { return request->IsDone(); })) << url;
    error = request->Error();
    return request->Succeeded() ? std::optional(request->Body()) : std::nullopt;
  }

  void RedirectTo(std::string_view url) {
    server.ServeRaw(fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\n\r\n", url));
  }

  LoopbackServer server;
  std::string error;
};

TEST_F(HttpTransfers, OnlyAWholeAnswerOfReasonableSizeSucceeds) {
  server.Serve("soup");
  EXPECT_EQ(Fetch(server.Url()), "soup");
  server.Serve("soup", 404);
  EXPECT_FALSE(Fetch(server.Url()));
  // Three million bytes arrive whole and with a good status, and are refused for their size alone.
  server.Serve(std::string(3'000'000, 'x'));
  EXPECT_FALSE(Fetch(server.Url()).has_value());
  // Promises 4 bytes and sends 2, so the end of the connection must not pass for the end of the
  // body.
  server.ServeRaw("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nso");
  EXPECT_FALSE(Fetch(server.Url()));
}

TEST_F(HttpTransfers, RedirectsAreFollowedButNotInCirclesOrOutOfHttp) {
  LoopbackServer other;
  other.Serve("soup");
  RedirectTo(other.Url());
  EXPECT_EQ(Fetch(server.Url()), "soup");
  // The server now sends the client back to itself without end, so only a bound on redirects lets
  // this fetch finish.
  RedirectTo(server.Url());
  EXPECT_FALSE(Fetch(server.Url()));

  // Swaps the scheme and keeps the address, so the target is the server that answered before. Its
  // count of 1 at the end shows that it was not asked again.
  RedirectTo("gopher" + other.Url().substr(std::string_view("http").size()));
  EXPECT_FALSE(Fetch(server.Url()));
  // One frame is enough for the refusal.
  const auto local = device.http.Get("file:///etc/passwd", {.timeout = 1s});
  Frames();
  EXPECT_TRUE(local->IsDone());
  EXPECT_EQ(local->Body(), "");
  EXPECT_EQ(other.RequestCount(), 1);
}

TEST_F(HttpTransfers, OnlyATrustedCertificateIsHeardAndOnlyOverHttps) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  LoopbackServer stranger(LoopbackServer::Scheme::Https);
  const HttpOptions trusting{.timeout = 20s, .caFile = secure.CaFile()};
  secure.Serve("soup");
  EXPECT_EQ(Fetch(secure.Url(), trusting), "soup");
  EXPECT_EQ(error, "");

  // Neither value is the CA file that vouches for `secure`; the second belongs to a different
  // server with a certificate of its own.
  for (const std::string& caFile : {std::string(), stranger.CaFile().string()}) {
    EXPECT_FALSE(Fetch(secure.Url(), {.timeout = 20s, .caFile = caFile})) << caFile;
    EXPECT_THAT(error, HasSubstr("certificate")) << caFile;
  }

  server.Serve("soup");
  // A redirect from HTTPS to plain HTTP would carry the request on unprotected. The count of 0
  // shows that it was stopped before anything was sent, not after the answer came.
  secure.ServeRaw(fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\n\r\n", server.Url()));
  EXPECT_FALSE(Fetch(secure.Url(), trusting));
  EXPECT_THAT(error, HasSubstr("redirect to another scheme"));
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(HttpTransfers, ASilentServerHoldsNothingUp) {
  EXPECT_FALSE(Fetch(server.Url(), 50ms));
  // To libcurl itself a timeout of 0 means no limit at all, yet here a limit of 0ms has to end the
  // transfer.
  EXPECT_FALSE(Fetch(server.Url(), 0ms));

  auto abandoned = device.http.Get(server.Url(), {.timeout = 20s});
  Frames(3);
  EXPECT_FALSE(abandoned->IsDone());
  // Dropping the handle gives up a transfer that still runs. The fetch after it shows that the
  // client and the server are free for the next one.
  abandoned.reset();
  server.Serve("soup");
  EXPECT_EQ(Fetch(server.Url()), "soup");
}

TEST_F(HttpTransfers, ATransferGoesOnBetweenFramesAndIsHandedOverInOne) {
  server.Serve("soup");
  const auto request = device.http.Get(server.Url(), {.timeout = 20s});
  // The server is asked before any frame has run.
  ASSERT_TRUE(server.AwaitRequests(1));
  ASSERT_TRUE(WaitUntil([&] { return request->IsDone(); }));
  EXPECT_EQ(request->Body(), "soup");
}

TEST_F(HttpTransfers, ABodyIsTakenInOnTheClientsThreadAndWhatThatThrowsFails) {
  const HttpOptions reading{
      .timeout = 20s, .read = [frames = std::this_thread::get_id()](std::string body) -> std::any {
        if (body != "soup") throw std::runtime_error("no soup");
        return std::this_thread::get_id() != frames;
      }};
  server.Serve("soup");
  const auto request = device.http.Get(server.Url(), reading);
  ASSERT_TRUE(WaitUntil([&] { return request->IsDone(); }));
  ASSERT_TRUE(request->Succeeded());
  EXPECT_TRUE(std::any_cast<bool>(request->Reading()));

  server.Serve("stew");
  // The transfer itself is a success here. What the reading throws turns it into a failure, and
  // the message of the exception becomes the request's error.
  EXPECT_FALSE(Fetch(server.Url(), reading));
  EXPECT_THAT(error, HasSubstr("no soup"));
}

TEST_F(HttpTransfers, AClientMayGoBeforeItsRequestsAndCancelsWhatRuns) {
  server.Stall();
  // A client of the test's own, because the device's could not be destroyed in the middle of a
  // test. Both handles outlive it.
  auto client = std::make_unique<CurlHttp>(CurlHttp::Pace::RealTime);
  // Waiting for their end would hang.
  const auto stalled = client->Get(server.Url(), {.timeout = 24h});
  const auto unasked = client->Get(server.Url(), {.timeout = 24h});
  ASSERT_TRUE(server.AwaitRequests(2));
  client.reset();
  // With limits of 24 hours no timeout can have closed the two connections, so it was the client's
  // end that did.
  EXPECT_TRUE(server.AwaitHangUps(2));
}

/// The booster limit that the pilot's game takes from the server, after a fetch at its start.
std::optional<std::int64_t> LimitFetchedByPilot(const std::vector<std::string>& command) {
  Process pilot(command, "wait 5\nrecord FIREBASE_CONFIG_DB");
  EXPECT_EQ(pilot.ExitStatus(), 0) << testing::PrintToString(pilot.Errors());
  const auto answers = pilot.Output();
  // One answer is expected for each of the two commands, and the second holds the record. Any
  // other number gives no value, which no expected limit equals.
  if (answers.size() != 2) return std::nullopt;
  return boost::json::parse(answers[1]).at("value").at("LimitBoosterUsed").as_int64();
}

TEST(TrustedCertificates, ACaFileTakesThePlaceOfAllTheSystemTrusts) {
  LoopbackServer vouched(LoopbackServer::Scheme::Https, {.common = "Vouched for by the system"});
  const LoopbackServer other(LoopbackServer::Scheme::Https);
  vouched.Serve(R"({"BoosterLimitConfig": {"LimitBoosterUsed": 8}})");
  const SystemTrust system({vouched.CaFile()});
  // The system's trust is replaced within a mount namespace, which not every machine allows.
  if (!system.IsPossible()) GTEST_SKIP() << "No mount namespace can be made here";
  const std::vector<std::string> pilot{BuiltProgram("pilot"), "--remote", vouched.Url()};

  auto withCaFile = pilot;
  withCaFile.insert(withCaFile.end(), {"--remote-ca", other.CaFile().string()});
  EXPECT_EQ(LimitFetchedByPilot(system.Around(pilot)), 8);
  // The server offers 8, so 3 is what the game has when it takes no answer. With a CA file that
  // belongs to another server, the system's trust in `vouched` no longer counts.
  EXPECT_EQ(LimitFetchedByPilot(system.Around(withCaFile)), 3);
  // Two pilots ran but one request arrived: the second gave up over the certificate before it
  // asked for anything.
  EXPECT_EQ(vouched.RequestCount(), 1);
}

}  // namespace
}  // namespace sous
