#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "sandbox/temp_folder.h"

namespace sous {

/// A program that the build has put beside this one.
std::string BuiltProgram(std::string_view name);

/// Waits in real time for what another process does; false when it has not happened after long.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Another program, which is ended with this object at the latest.
class Process {
 public:
  explicit Process(std::vector<std::string> command, std::string_view input = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id; }
  void Signal(int signal);
  bool HasEnded();
  /// Waits for the end. None when a signal killed it or it would not end.
  std::optional<int> ExitStatus();
  /// The whole lines written so far.
  std::vector<std::string> Output() const { return LinesOf("output"); }
  std::vector<std::string> Errors() const { return LinesOf("errors"); }

 private:
  std::vector<std::string> LinesOf(std::string_view stream) const;

  TempFolder streams;
  pid_t id = 0;
  std::optional<int> waitStatus;
};

}  // namespace sous
