#pragma once

#include <cstdint>
#include <string_view>

namespace sous {

/// Throws a `FatalError` that says `failure` and SDL's reason for it.
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// For what SDL makes and the game cannot do without.
template <class T>
T* Require(T* made, std::string_view failure) {
  if (!made) ThrowSdlError(failure);
  return made;
}

/// Keeps one of SDL's subsystems running, if it could be started.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool IsRunning() const { return running; }

 private:
  std::uint32_t flag;
  bool running;
};

}  // namespace sous
