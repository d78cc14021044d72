#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/tracked.h"

namespace sous {

/// Keeps idle objects for reuse. It does not own them: one destroyed while idle is skipped.
template <class T>
class ObjectPool {
 public:
  struct Setup {
    std::function<T&()> create;
    std::function<void(T&)> onGet;
    std::function<void(T&)> onRelease;
    /// For an object released while the pool is full.
    std::function<void(T&)> destroy;
    /// Makes releasing an idle object an error.
    bool collectionCheck = false;
    std::size_t capacity = 0;
    std::size_t maxSize = 0;
  };

  explicit ObjectPool(Setup setup) : setup(std::move(setup)) { idle.reserve(this->setup.capacity); }

  T& Get() {
    while (!idle.empty() && !idle.back()) idle.pop_back();
    if (idle.empty()) idle.emplace_back(setup.create());
    T& object = *idle.back();
    idle.pop_back();
    setup.onGet(object);
    return object;
  }

  void Release(T& object) {
    if (setup.collectionCheck && std::ranges::count(idle, Ref<T>(object)) > 0) {
      throw std::logic_error("An object was released to its pool twice");
    }
    setup.onRelease(object);
    if (idle.size() < setup.maxSize) {
      idle.emplace_back(object);
    } else {
      setup.destroy(object);
    }
  }

  std::size_t IdleCount() const { return idle.size(); }

 private:
  Setup setup;
  std::vector<Ref<T>> idle;
};

}  // namespace sous
