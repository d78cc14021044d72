#pragma once

#include <memory>

#include "engine/device/device.h"

namespace sous {

class CurlHttp final : public Http, public Polled {
 public:
  enum class Pace {
    RealTime,
    /// Frames take no time, so while a transfer runs each waits for it as long as it stands for.
    VirtualTime,
  };

  explicit CurlHttp(Pace pace) : pace(pace) {}

  std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options) override;
  void Poll(float seconds) override;

 private:
  class Session;
  class Transfer;

  Pace pace;
  /// Made for the first request, since starting the TLS library is slow.
  std::shared_ptr<Session> session;
};

}  // namespace sous
