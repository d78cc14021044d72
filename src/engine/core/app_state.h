#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace sous {

/// Holds what would otherwise be static variables, so that it ends with the running app and one
/// process can start the game many times. Only one exists at a time.
class AppStateRegistry {
 public:
  AppStateRegistry();
  AppStateRegistry(const AppStateRegistry&) = delete;
  AppStateRegistry& operator=(const AppStateRegistry&) = delete;
  ~AppStateRegistry();

  /// Throws when no app is running.
  static AppStateRegistry& Current();

  template <class T>
  T& Get() {
    static const std::size_t slot = NewSlot();
    if (slot >= states.size() || !states[slot]) Put(slot, std::make_shared<T>());
    return *static_cast<T*>(states[slot].get());
  }

 private:
  static std::size_t NewSlot();
  void Put(std::size_t slot, std::shared_ptr<void> state);

  std::vector<std::shared_ptr<void>> states;
  std::vector<std::size_t> creationOrder;
};

/// The running app's one `T`, made on first use.
template <class T>
T& AppState() {
  return AppStateRegistry::Current().Get<T>();
}

}  // namespace sous
