#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace sous {

/// Work that must not outlive the objects it is bound to.
class Dependent {
 public:
  virtual ~Dependent() = default;
  virtual void Abort() = 0;
};

/// Base of everything that a `Ref` can point to and that a task can be bound to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  bool IsAlive() const { return *alive; }

  /// Aborts `dependent` when this object dies, or at once when it is dead already.
  void Bind(const std::shared_ptr<Dependent>& dependent) const;

 protected:
  void AbortDependents();

  /// Aborts all bound work and empties every `Ref`. A class whose tasks touch its members while
  /// they unwind calls this first in its own destructor; nodes and components need not.
  void Expire();

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  mutable std::vector<std::weak_ptr<Dependent>> dependents;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: it reads as empty once its object is destroyed. Going through an empty handle
/// throws, which ends the task, hook or listener at fault and nothing else.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : object(object) {
    if (object) alive = static_cast<const Tracked*>(object)->alive;
  }

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return alive && *alive ? object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(typeid(T*));
    return *target;
  }

  /// Empty when the object is of another class.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* object = nullptr;
  std::shared_ptr<const bool> alive;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;

}  // namespace sous
