/*
 * Routes analytics calls to one chosen service through state that the static methods share.
 * Initialize picks the service and subscribes to its signals; the log methods test IsOn and then
 * go through Send, which drops the event if no service is set. The start and end queues fill
 * whether or not analytics is on, and leave through Flush, which sends one event for each name.
 */
#include "game/analytics/analytic_manager.h"

#include <utility>

#include "game/records/db_controller.h"
#include "game/records/entries.h"

namespace sous {
namespace {

struct AnalyticState {
  Ref<AnalyticService> service;
  Action eventCallBack;
  AnalyticManager::EventQueue startEvents;
  AnalyticManager::EventQueue endEvents;
  bool initialized = false;
};

AnalyticState& State() { return AppState<AnalyticState>(); }

void OnInitialized() { State().initialized = true; }

void OnLogEvent() { State().eventCallBack(); }

template <class Data>
void Send(void (AnalyticService::*log)(std::string_view, Data), std::string_view eventName,
          Data data, const Action& action) {
  // An empty action keeps the callback given with an earlier event. A given one is stored even if
  // there is no service to send to.
  if (action) State().eventCallBack = action;
  if (AnalyticService* service = State().service.Get()) (service->*log)(eventName, data);
}

void Enqueue(AnalyticManager::EventQueue& queue, std::string_view eventName,
             std::string_view value) {
  FindOrAppend(queue, &AnalyticManager::QueuedEvent::name, eventName)
      .entry.values.emplace_back(value);
}

void Flush(AnalyticManager::EventQueue& queue) {
  // The queue is emptied before the first event goes out, so entries added during sending wait for
  // the next flush. While analytics is off, LogEvents drops what was taken out, so it is not sent
  // later either.
  for (const auto& event : std::exchange(queue, {})) {
    AnalyticManager::LogEvents(event.name, event.values);
  }
}

}  // namespace

void AnalyticManager::Initialize() {
  if (!IsOn()) {
    // With analytics off there is no service to wait for, so code that waits on Initialized can go
    // on.
    OnInitialized();
    return;
  }
  const auto* active =
      FindFirst(Instance()->ListAnalyticServices, &AnalyticService::IsActive, true);
  // Without an active service, initialized stays false.
  if (!active) return;

  AnalyticService& service = **active;
  // Subscribed before Initialize, so that a signal raised during that call is not missed.
  service.OnInitializedEvent.Add(OnInitialized);
  service.OnLogEvent.Add(OnLogEvent);
  service.Initialize();
  State().service = service;
}

bool AnalyticManager::IsOn() { return HasInstance() && Instance()->IsActiveAnalytic; }

bool AnalyticManager::Initialized() { return State().initialized; }

Ref<AnalyticService> AnalyticManager::CurrentService() { return State().service; }

const Action& AnalyticManager::EventCallBack() { return State().eventCallBack; }

void AnalyticManager::LogEvent(std::string_view eventName, std::string_view data,
                               const Action& action) {
  if (IsOn()) Send(&AnalyticService::LogEvent, eventName, data, action);
}

void AnalyticManager::LogEventOnce(std::string_view eventName, std::string_view data,
                                   const Action& action) {
  // IsOn is tested first, so a name is not marked as used while analytics is off.
  if (!IsOn() || !RemoteRecord().AddKeyOnce(eventName)) return;
  Send(&AnalyticService::LogEventOnce, eventName, data, action);
}

void AnalyticManager::LogEventOnceDaily(std::string_view eventName, std::string_view data,
                                        const Action& action) {
  if (!IsOn() || !RemoteRecord().AddDailyEventOnce(eventName)) return;
  Send(&AnalyticService::LogEventOnce, eventName, data, action);
}

void AnalyticManager::LogEvents(std::string_view eventName, std::span<const std::string> data,
                                const Action& action) {
  if (IsOn()) Send(&AnalyticService::LogEvents, eventName, data, action);
}

void AnalyticManager::AddStartEvent(std::string_view eventName, std::string_view value) {
  Enqueue(State().startEvents, eventName, value);
}

void AnalyticManager::AddEndEvent(std::string_view eventName, std::string_view value) {
  Enqueue(State().endEvents, eventName, value);
}

void AnalyticManager::LogStartEvents() { Flush(State().startEvents); }

void AnalyticManager::LogEndEvents() { Flush(State().endEvents); }

const AnalyticManager::EventQueue& AnalyticManager::DictStartEvents() {
  return State().startEvents;
}

const AnalyticManager::EventQueue& AnalyticManager::DictEndEvents() { return State().endEvents; }

}  // namespace sous
