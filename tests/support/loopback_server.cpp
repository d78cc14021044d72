/*
 * Accepts connections on one background thread and answers them one after the other with the bytes
 * that were set last. The test's thread swaps those bytes under the mutex, and an empty response
 * means that a connection is held open without an answer. Close ends the loop by shutting the
 * listener down, and joins the thread before it closes the descriptor.
 */
#include "support/loopback_server.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sous {
namespace {

void ReadRequest(int connection) {
  std::string request;
  std::array<char, 1024> buffer{};
  // Meant for requests without a body: the loop ends when the bytes so far end with the blank line
  // after the headers, or when the client is gone.
  while (!request.ends_with("\r\n\r\n")) {
    const ssize_t size = recv(connection, buffer.data(), buffer.size(), 0);
    if (size <= 0) return;
    request.append(buffer.data(), size);
  }
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays 0, so bind picks a free one, and getsockname then writes it back into address
  // for the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "The test server cannot listen");
  }
  url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  thread = std::thread(&LoopbackServer::Run, this);
}

void LoopbackServer::Serve(const std::string& body, int status) {
  ServeRaw(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, body.size(), body));
}

void LoopbackServer::ServeRaw(std::string bytes) {
  const std::scoped_lock lock(mutex);
  response = std::move(bytes);
}

void LoopbackServer::Stall() { ServeRaw({}); }

void LoopbackServer::Close() {
  // After the first Close the thread is no longer joinable, so the destructor's call does nothing.
  if (!thread.joinable()) return;
  // Wakes the thread from a blocking accept, which then fails and lets Run return; without it the
  // join would wait forever.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void LoopbackServer::Run() {
  std::vector<int> stalled;
  for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
    ReadRequest(connection);
    std::unique_lock lock(mutex);
    const std::string answer = response;
    lock.unlock();
    // Counted before the answer goes out, so a client that has its answer is already in
    // RequestCount.
    ++requests;
    if (answer.empty()) {
      // Kept open until the loop ends, because closing it would tell the client that no answer is
      // coming.
      stalled.push_back(connection);
      continue;
    }
    // With MSG_NOSIGNAL, a client that has hung up causes an error here and not a SIGPIPE that
    // would end the process.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
  }
  for (const int connection : stalled) close(connection);
}

}  // namespace sous
