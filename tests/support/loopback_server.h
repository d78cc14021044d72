#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace sous {

/// A real HTTP server on a free port of this machine, which gives every request the same answer.
class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { Close(); }

  const std::string& Url() const { return url; }
  int RequestCount() const { return requests; }

  void Serve(const std::string& body, int status = 200);
  /// Answers with just these bytes, sound or not.
  void ServeRaw(std::string bytes);
  /// Takes requests and never answers, as it does until the first `Serve`.
  void Stall();
  /// Refuses connections from now on.
  void Close();

 private:
  void Run();

  int listener;
  std::string url;
  std::mutex mutex;
  std::string response;
  std::atomic<int> requests = 0;
  std::thread thread;
};

}  // namespace sous
