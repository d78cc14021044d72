#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace sous {

/// A transfer that goes on between frames. Destroying it abandons the transfer.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  virtual bool IsDone() const = 0;
  /// Done, with a 2xx status and the whole body.
  virtual bool Succeeded() const = 0;
  /// Empty when the options had a `read`.
  virtual const std::string& Body() const = 0;
  /// Once it has succeeded, what the options' `read` made of the body.
  virtual const std::any& Reading() const = 0;
  /// What went wrong, in one short line, once it is done and has not succeeded.
  virtual const std::string& Error() const = 0;
};

struct HttpOptions {
  std::chrono::milliseconds timeout;
  /// A PEM file of the certificates to trust in place of the system's, as for a server whose
  /// certificate is signed by its owner. Empty for the system's.
  std::string caFile;
  /// Takes in a whole body on the client's own thread, for one so large that a frame would wait for
  /// the work. What it captures must not change while it runs. What it throws fails the request.
  std::function<std::any(std::string body)> read;
};

class Http {
 public:
  virtual ~Http() = default;
  /// Never blocks. Only HTTP and HTTPS are spoken, certificates are checked, and an answer of
  /// unreasonable size fails.
  virtual std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options) = 0;
};

}  // namespace sous
