/*
 * Accepts clients one after another on a background thread, reads a request from each and sends
 * whatever bytes `response` holds by then. The constructor is already listening when it starts the
 * thread, so the URL can be used at once. The mutex guards `response` and `stalledSockets`, which
 * the server thread shares with its callers. An empty response means stalling: the connection
 * stays open and its descriptor is listed for AwaitHangUps. Close breaks the accept loop and joins
 * the thread.
 */
#include "sandbox/loopback_server.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/owned.h"
#include "sandbox/self_signed.h"
#include "sandbox/temp_folder.h"

namespace sous {

using Session = Owned<SSL, SSL_free>;

constexpr std::chrono::seconds kPatience{30};

class LoopbackServer::Tls {
 public:
  explicit Tls(const SelfSigned::Names& names)
      : identity(names), context(SSL_CTX_new(TLS_server_method())) {
    if (!context || SSL_CTX_use_certificate(context.get(), identity.certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), identity.key.get()) != 1) {
      throw std::runtime_error("The test server cannot speak TLS");
    }
    // Only the certificate goes to disk, and TempFolder removes it when this object goes.
    folder.Write(kCaFileName, identity.CertificatePem());
  }

  /// None when the client gives up on the handshake, as one that does not trust us does.
  Session Accept(int connection) const {
    // SSL_set_fd leaves the descriptor to its owner, so a failed handshake frees the session but
    // does not close the socket.
    Session session(SSL_new(context.get()));
    if (!session || SSL_set_fd(session.get(), connection) != 1 || SSL_accept(session.get()) != 1) {
      return nullptr;
    }
    return session;
  }

  std::filesystem::path CaFile() const { return folder.Path() / kCaFileName; }

 private:
  static constexpr const char* kCaFileName = "loopback.pem";

  SelfSigned identity;
  Owned<SSL_CTX, SSL_CTX_free> context;
  TempFolder folder;
};

namespace {

/// One client, over plain TCP or inside a TLS session.
class Connection {
 public:
  Connection(int socket, Session session) : socket(socket), session(std::move(session)) {}
  // The source is left with -1, so that its destructor does not close a socket that now belongs to
  // the new object.
  Connection(Connection&& other) noexcept
      : socket(std::exchange(other.socket, -1)), session(std::move(other.session)) {}
  Connection(const Connection&) = delete;
  int Socket() const { return socket; }
  Connection& operator=(const Connection&) = delete;
  Connection& operator=(Connection&&) = delete;
  ~Connection() {
    // The TLS goodbye is written to the socket, so it must come before the close.
    if (session) SSL_shutdown(session.get());
    if (socket >= 0) close(socket);
  }

  void ReadRequest() {
    std::string request;
    std::array<char, 1024> buffer{};
    // Stops at the blank line that ends the headers, which may arrive over several reads. It suits
    // requests without a body.
    while (!request.ends_with("\r\n\r\n")) {
      const auto size = session ? SSL_read(session.get(), buffer.data(), buffer.size())
                                : recv(socket, buffer.data(), buffer.size(), 0);
      if (size <= 0) return;
      request.append(buffer.data(), size);
    }
  }

  void Send(const std::string& bytes) {
    if (session) {
      SSL_write(session.get(), bytes.data(), static_cast<int>(bytes.size()));
    } else {
      send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
  }

 private:
  int socket;
  Session session;
};

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme, const SelfSigned::Names& names)
    : tls(scheme == Scheme::Https ? std::make_unique<Tls>(names) : nullptr),
      listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at zero, which lets the system choose a free one; getsockname then writes the
  // chosen port into the same structure for the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "The test server cannot listen");
  }
  url = fmt::format("{}://127.0.0.1:{}/", tls ? "https" : "http", ntohs(address.sin_port));
  if (tls) caFile = tls->CaFile();
  thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() { Close(); }

void LoopbackServer::Serve(const std::string& body, int status) {
  // Content-Length counts bytes, so a body of "no" gives 2. Each connection carries one answer,
  // hence "Connection: close".
  ServeRaw(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, body.size(), body));
}

void LoopbackServer::ServeRaw(std::string bytes) {
  const std::scoped_lock lock(mutex);
  response = std::move(bytes);
}

bool LoopbackServer::AwaitRequests(int count) {
  std::unique_lock lock(mutex);
  // The count runs from the start of the server, so requests taken before this call are included.
  return requested.wait_for(lock, kPatience, [&] { return requests >= count; });
}

bool LoopbackServer::AwaitHangUps(int count) {
  constexpr int kLookEvery = 10;  // milliseconds
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  do {
    std::vector<pollfd> stalled;
    {
      // The list is copied afresh each round, which picks up newly stalled clients and keeps the
      // mutex free during the poll.
      const std::scoped_lock lock(mutex);
      for (const int socket : stalledSockets)
        stalled.push_back({.fd = socket, .events = POLLRDHUP});
    }
    poll(stalled.data(), stalled.size(), kLookEvery);
    const auto hungUp = std::ranges::count_if(stalled, [](const pollfd& socket) {
      return (socket.revents & (POLLRDHUP | POLLHUP)) != 0;
    });
    if (hungUp >= count) return true;
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

void LoopbackServer::Stall() { ServeRaw({}); }

void LoopbackServer::Close() {
  if (!thread.joinable()) return;
  // Shutting the listener down makes the blocked accept fail, which ends Run. The descriptor is
  // closed only after the join, so its number cannot be reused while the thread still accepts on
  // it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void LoopbackServer::Run() {
  // A client may leave before the answer or the end of its TLS session, which OpenSSL writes to
  // without MSG_NOSIGNAL.
  sigset_t broken{};
  sigemptyset(&broken);
  sigaddset(&broken, SIGPIPE);
  // The mask belongs to this thread alone; with the signal blocked, a write to a departed client
  // just fails.
  pthread_sigmask(SIG_BLOCK, &broken, nullptr);
  std::vector<Connection> stalled;
  for (int socket = 0; (socket = accept(listener, nullptr, nullptr)) >= 0;) {
    Session session = tls ? tls->Accept(socket) : nullptr;
    // A null session is normal over plain HTTP, and means a failed handshake only when there is a
    // Tls. Such a client is closed and not counted.
    const bool refused = tls && !session;
    Connection connection(socket, std::move(session));
    if (refused) continue;
    connection.ReadRequest();
    std::unique_lock lock(mutex);
    // The answer is copied in the same locked step that counts the request, so a Serve made after
    // AwaitRequests returns does not alter the answers to the requests it waited for.
    const std::string answer = response;
    ++requests;
    requested.notify_all();
    lock.unlock();
    if (answer.empty()) {
      lock.lock();
      stalledSockets.push_back(connection.Socket());
      lock.unlock();
      // Moving the connection into the vector keeps it open; otherwise it would close at the end
      // of this round.
      stalled.push_back(std::move(connection));
      continue;
    }
    connection.Send(answer);
  }
}

}  // namespace sous
