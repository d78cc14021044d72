#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/self_signed.h"

namespace sous {

/// A real HTTP server on a free port of this machine, which gives every request the same answer.
class LoopbackServer {
 public:
  enum class Scheme { Http, Https };

  explicit LoopbackServer(Scheme scheme = Scheme::Http, const SelfSigned::Names& names = {});
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  const std::string& Url() const { return url; }
  /// Over https, a file of the certificate that the server signs itself, for a client that is to
  /// trust it. Its key is never written.
  const std::filesystem::path& CaFile() const { return caFile; }
  int RequestCount() const { return requests; }
  /// Until it has taken that many requests in all, for a client that runs on a thread of its own.
  /// False when it has not within half a minute.
  [[nodiscard]] bool AwaitRequests(int count);

  /// Until that many of the clients that it keeps waiting have closed their connections, as a
  /// client that cancels does. False when they have not within half a minute.
  [[nodiscard]] bool AwaitHangUps(int count);

  void Serve(const std::string& body, int status = 200);
  /// Answers with just these bytes, sound or not.
  void ServeRaw(std::string bytes);
  /// Takes requests and never answers, as it does until the first `Serve`.
  void Stall();
  /// Refuses connections from now on.
  void Close();

 private:
  class Tls;

  void Run();

  std::unique_ptr<Tls> tls;
  int listener;
  std::string url;
  std::filesystem::path caFile;
  std::mutex mutex;
  std::string response;
  std::atomic<int> requests = 0;
  std::condition_variable requested;
  /// Of the connections that are kept waiting for an answer.
  std::vector<int> stalledSockets;
  std::thread thread;
};

}  // namespace sous
