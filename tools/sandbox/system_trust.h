#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sandbox/temp_folder.h"

namespace sous {

/// Certificates that another program is to find where the system keeps those it trusts, in place
/// of the system's own. It runs in a mount namespace of its own, so this machine is left as it is.
class SystemTrust {
 public:
  /// PEM files of one certificate each.
  explicit SystemTrust(const std::vector<std::filesystem::path>& certificates);

  /// False where this machine lets no one make a namespace without privileges, or has not the
  /// programs that do.
  bool IsPossible() const;
  /// The command, to run with these certificates alone trusted by the system.
  std::vector<std::string> Around(std::vector<std::string> command) const;

 private:
  TempFolder folder;
};

}  // namespace sous
