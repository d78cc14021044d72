/*
 * Links an object weakly to the work bound to it, and aborts that work before handles to the
 * object turn empty.
 */
#include "engine/core/tracked.h"

#include <stdexcept>
#include <utility>

#include <boost/core/demangle.hpp>

namespace sous {

void Tracked::Bind(const std::shared_ptr<Dependent>& dependent) const {
  if (!IsAlive()) {
    dependent->Abort();
    return;
  }
  // Sweeping only when the list would grow keeps binding O(1) on average.
  if (dependents.size() == dependents.capacity()) {
    std::erase_if(dependents, [](const auto& entry) { return entry.expired(); });
  }
  dependents.emplace_back(dependent);
}

void Tracked::AbortDependents() {
  // An abort may bind new work here, so the list is swapped out before the walk and looked at
  // again until it stays empty.
  while (!dependents.empty()) {
    for (const auto& entry : std::exchange(dependents, {})) {
      if (const auto dependent = entry.lock()) dependent->Abort();
    }
  }
}

void Tracked::Expire() {
  // Must come first, so that tasks can still reach this object through a `Ref` while they unwind.
  AbortDependents();
  *alive = false;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("Empty handle used as " + boost::core::demangle(pointerType.name()));
}

}  // namespace sous
