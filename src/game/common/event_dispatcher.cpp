#include "game/common/event_dispatcher.h"

#include <map>
#include <utility>

#include "engine/core/app_state.h"

namespace sous {
namespace {

/// Entries are emptied, never erased: one of them may be in the middle of a push.
struct EventTable {
  std::map<EventId, Signal<const std::any&>> listener;
};

Signal<const std::any&>& ListenersOf(EventId id) { return AppState<EventTable>().listener[id]; }

}  // namespace

void EventDispatcher::Register(EventId id, EventCallback callback) {
  ListenersOf(id).Add(std::move(callback));
}

bool EventDispatcher::HasExistEvent(EventId id) { return !ListenersOf(id).IsEmpty(); }

void EventDispatcher::Push(EventId id, const std::any& argument) {
  ListenersOf(id).Invoke(argument);
}

void EventDispatcher::RemoveCallback(EventId id, const EventCallback& callback) {
  ListenersOf(id).Remove(callback);
}

void EventDispatcher::RemoveEvent(EventId id) { ListenersOf(id).Clear(); }

void EventDispatcher::RemoveAll() {
  for (auto& [id, listeners] : AppState<EventTable>().listener) listeners.Clear();
}

}  // namespace sous
