/*
 * Keeps the running app's states in numbered slots and destroys them in the reverse order of their
 * creation. Slot numbers last for the whole process, the states only for one registry.
 */
#include "engine/core/app_state.h"

#include <stdexcept>
#include <utility>

namespace sous {
namespace {

AppStateRegistry* current = nullptr;

}  // namespace

AppStateRegistry::AppStateRegistry() {
  if (current) throw std::logic_error("Another app is still running");
  current = this;
}

AppStateRegistry::~AppStateRegistry() {
  // A dying state may ask for another one, even for one that has gone already.
  while (!creationOrder.empty()) {
    // The slot is emptied and its entry popped before `last` dies, so a state made meanwhile gets
    // its own entry and goes in a later round.
    const std::shared_ptr<void> last = std::move(states[creationOrder.back()]);
    creationOrder.pop_back();
  }
  current = nullptr;
}

AppStateRegistry& AppStateRegistry::Current() {
  if (!current) throw std::logic_error("No app is running");
  return *current;
}

std::size_t AppStateRegistry::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void AppStateRegistry::Put(std::size_t slot, std::shared_ptr<void> state) {
  if (slot >= states.size()) states.resize(slot + 1);
  states[slot] = std::move(state);
  // A state that its maker's constructor asked for is entered first, and so outlives its maker.
  creationOrder.push_back(slot);
}

}  // namespace sous
