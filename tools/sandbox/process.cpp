/*
 * Starts another program with its three standard streams tied to files in a temporary folder, and
 * follows it until it ends. Because output goes to files, the child never blocks on a full pipe
 * and its lines can be read at any time. HasEnded is the one place that collects the wait status;
 * Signal, ExitStatus and the destructor go through it.
 */
#include "sandbox/process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sous {

std::string BuiltProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, std::string_view input) {
  streams.Write("input", input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int descriptor = STDIN_FILENO;
  // The order matters: the names take descriptors 0, 1 and 2 in turn. Nothing is truncated, so the
  // input just written survives.
  for (const char* stream : {"input", "output", "errors"}) {
    posix_spawn_file_actions_addopen(&actions, descriptor++, (streams.Path() / stream).c_str(),
                                     O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
  }
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  const int error = posix_spawnp(&id, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
  Signal(SIGTERM);
  // ExitStatus also gives none when SIGTERM killed the program, but Signal then sees that it has
  // ended and sends nothing.
  if (!ExitStatus()) Signal(SIGKILL);
}

void Process::Signal(int signal) {
  if (!HasEnded()) kill(id, signal);
}

bool Process::HasEnded() {
  // waitpid hands out the status only once, so it is kept. The identifier may be reused afterwards
  // and must not be waited for or signalled again.
  if (int status = 0; !waitStatus && waitpid(id, &status, WNOHANG) == id) waitStatus = status;
  return waitStatus.has_value();
}

std::optional<int> Process::ExitStatus() {
  if (!Eventually([this] { return HasEnded(); }) || !WIFEXITED(*waitStatus)) return std::nullopt;
  return WEXITSTATUS(*waitStatus);
}

std::vector<std::string> Process::LinesOf(std::string_view stream) const {
  std::ifstream file(streams.Path() / stream);
  std::vector<std::string> lines;
  // A last line without its newline is left out: "7\n1" gives only "7".
  for (std::string line; std::getline(file, line).good();) lines.push_back(line);
  return lines;
}

}  // namespace sous
