#pragma once

#include <filesystem>

#include "bench/timing.h"
#include "sandbox/process.h"
#include "sandbox/scoped_variable.h"
#include "sandbox/temp_folder.h"

namespace sous {

/// The real game, from its start, for a new player or for the one whose save the folder holds.
class RunningProgram {
 public:
  RunningProgram() : dataHome("XDG_DATA_HOME", data.Path().string()) {}
  /// `dataHome` is as `XDG_DATA_HOME`, so the save is in its folder `sous-slide`.
  explicit RunningProgram(const std::filesystem::path& dataHome)
      : dataHome("XDG_DATA_HOME", dataHome.string()) {}

  /// Since the start. Throws when the game has ended.
  Timing Spent();

 private:
  TempFolder data;
  ScopedVariable dataHome;
  double began = Timing::Now().real;
  Process process{{BuiltProgram("sous-slide")}};
};

}  // namespace sous
