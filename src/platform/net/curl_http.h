#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/device/device.h"

namespace sous {

class CurlThread;

/// Transfers run on a thread of their own, and each answer is handed over in a frame's `Poll`.
class CurlHttp final : public Http, public Polled {
 public:
  enum class Pace {
    RealTime,
    /// Frames take no time, so while a transfer runs each waits for it as long as it stands for.
    VirtualTime,
  };

  explicit CurlHttp(Pace pace);
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;
  /// Cancels what still runs. A request that is left is never done.
  ~CurlHttp() override;

  std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options) override;
  void Poll(float seconds) override;

 private:
  class Request;
  struct Outcome;

  Pace pace;
  /// Started for the first request.
  std::shared_ptr<CurlThread> transfers;
  std::uint64_t lastId = 0;
  /// Those that have not been answered, by id. One that is gone has been cancelled.
  std::map<std::uint64_t, std::weak_ptr<Outcome>> waiting;
};

}  // namespace sous
