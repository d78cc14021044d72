#pragma once

#include <string>

#include "engine/core/app_state.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace sous {

/// The running app's instance of `T`, for a class that sets it by hand. Empty once destroyed.
template <class T>
Ref<T>& InstanceSlot() {
  struct Slot {
    Ref<T> instance;
  };
  return AppState<Slot>().instance;
}

namespace detail {

template <class T>
class SingletonBase : public Component {
 public:
  /// Never looks for an instance and never makes one.
  static bool HasInstance() { return static_cast<bool>(InstanceSlot<T>()); }

 protected:
  /// The creation hook, run only for a component that has become the instance.
  virtual void OnInstanceCreated() {}

  /// Becomes the instance unless there is another one, in which case this node is destroyed.
  void ClaimFirst(bool keepAcrossScenes) {
    if (HasInstance() && InstanceSlot<T>().Get() != this) {
      GetNode().Destroy();
      return;
    }
    if (keepAcrossScenes) GetNode().KeepAcrossScenes();
    Claim();
  }

  void Claim() {
    InstanceSlot<T>() = static_cast<T*>(this);
    OnInstanceCreated();
  }

  static Ref<T> FindOrCreate() {
    if (HasInstance()) return InstanceSlot<T>();
    const auto found = World::Current().Root().GetInSubtree<T>();
    if (!found.empty()) return InstanceSlot<T>() = found.front();

    const std::string name = TypeName<T>() + " Auto-Generated";
    return InstanceSlot<T>() = World::Current().Scene().AddChild(name).Add<T>();
  }
};

}  // namespace detail

namespace VelmDB {

/// The first one created is the instance, and later ones destroy their node.
template <class T>
class Singleton : public detail::SingletonBase<T> {
 public:
  /// Empty while there is none.
  static Ref<T> Instance() { return InstanceSlot<T>(); }

  bool dontDestroyOnLoad = false;

 private:
  void OnCreate() final { this->ClaimFirst(dontDestroyOnLoad); }
};

}  // namespace VelmDB

/// The first one created leaves its parent and lives for the whole run.
template <class T>
class PersistentSingleton : public detail::SingletonBase<T> {
 public:
  /// Makes one when there is none.
  static Ref<T> Instance() { return detail::SingletonBase<T>::FindOrCreate(); }

  /// When off, the instance stays under its parent and lives as long as that does.
  bool autoUnparentOnCreate = true;

 private:
  void OnCreate() final { this->ClaimFirst(autoUnparentOnCreate); }
};

/// The latest one created is the instance, and it goes with its scene.
template <class T>
class SceneSingleton : public detail::SingletonBase<T> {
 public:
  /// Makes one when there is none.
  static Ref<T> Instance() { return detail::SingletonBase<T>::FindOrCreate(); }

 private:
  void OnCreate() final { this->Claim(); }
};

}  // namespace sous
