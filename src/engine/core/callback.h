#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/tracked.h"

namespace sous {

/// A function kept for later. It names the object it works on and reads as empty once that object
/// is gone; calling an empty callback does nothing. Copies compare equal.
///
///     button->onClick.Add({this, &PausePopup::Resume});
///     PopupClosesItself({this, [this, price] { Pay(price); }});
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// A function that captures nothing needs no owner.
  template <std::convertible_to<void (*)(Args...)> Function>
  Callback(Function function) : target(std::make_shared<Target>(function, std::nullopt)) {}

  template <std::derived_from<Tracked> Owner, class Function>
  Callback(Owner* owner, Function function)
      : target(std::make_shared<Target>(Adapt(owner, std::move(function)), owner)) {}

  /// For a function that captures values and handles only.
  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback.target = std::make_shared<Target>(std::move(function), std::nullopt);
    return callback;
  }

  explicit operator bool() const { return target && (!target->owner || *target->owner); }
  bool operator==(const Callback&) const = default;

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = target;  // The function may overwrite this callback.
    running->function(args...);
  }

  /// Empties the callback, then runs it: it fires once, and may set its own successor.
  void RunOnce(Args... args) { std::exchange(*this, nullptr)(args...); }

 private:
  struct Target {
    std::function<void(Args...)> function;
    std::optional<Ref<const Tracked>> owner;
  };

  template <class Owner, class Function>
  static auto Adapt(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return Adapt(owner, std::bind_front(function, owner));
    } else {
      static_assert(std::is_void_v<std::invoke_result_t<Function&, Args...>>,
                    "The result would be dropped, and a dropped task never runs on: launch it");
      return function;
    }
  }

  std::shared_ptr<Target> target;
};

using Action = Callback<>;

/// A list of listeners. Changes made by a listener take effect from the next `Invoke`, and a
/// listener that throws does not keep the others from running.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& entry) { return !entry; });
    if (listener) listeners.push_back(std::move(listener));
  }

  /// Removes the latest registration of the listener.
  void Remove(const Callback<Args...>& listener) {
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
  }

  /// Makes `listener` the only one; an empty one leaves none.
  void Set(Callback<Args...> listener) {
    Clear();
    Add(std::move(listener));
  }

  void Clear() { listeners.clear(); }

  bool IsEmpty() const {
    return std::ranges::all_of(listeners, [](const auto& entry) { return !entry; });
  }

  void Invoke(Args... args) const {
    for (const auto& listener : std::vector(listeners)) RunGuarded([&] { listener(args...); });
  }

 private:
  std::vector<Callback<Args...>> listeners;
};

}  // namespace sous
