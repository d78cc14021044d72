/*
 * Starts the quests in four paced steps: read the built-in definitions, roll the day's counters
 * over, reset the daily quests, check the login quest. The counter and login checks are then
 * repeated when a UTC midnight passes. One app-wide state serves the static methods; a coroutine
 * sets the pace while `stepsLeft` holds what remains, so `FinishStartUp` can take over midway.
 */
#include <array>
#include <span>

#include "engine/core/log.h"
#include "game/common/utc_midnight.h"
#include "game/progress/quest_handler.h"
#include "game/records/daily_stamp.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr float kRecordsPollInterval = 1;

struct StartUpStep {
  float pauseBefore = 0;
  bool needsRecords = false;
  void (*run)() = nullptr;
};

struct QuestService {
  std::string builtInTable;
  std::shared_ptr<GameQuest> gameQuest;
  // Set by the second step and not cleared by a later `OnStart`. Until then `gameQuestData`
  // answers null.
  bool recordsReached = false;
  TaskHandle startUp;
  std::span<const StartUpStep> stepsLeft;
  TaskHandle newDays;
};

QuestService& Service() { return AppState<QuestService>(); }

void ReadDefinitions() {
  try {
    Service().gameQuest = std::make_shared<GameQuest>(Service().builtInTable);
  } catch (const MissionTableError& error) {
    // The steps that follow still run without definitions, and `gameQuestData` answers null.
    Service().gameQuest = nullptr;
    LogError("{}: {}", kMissionTableName, error.what());
  }
}

void RollCountersOver() {
  Service().recordsReached = true;
  UserRecord().UserGameDB().CheckDailyReset();
}

void CheckLoginAndSave() { QuestHandler::CheckUnlockQuest(QuestItemType::Login); }

constexpr std::array kStartUp{
    StartUpStep{.pauseBefore = 0.1f, .run = ReadDefinitions},
    StartUpStep{.pauseBefore = 1, .needsRecords = true, .run = RollCountersOver},
    StartUpStep{.pauseBefore = 1, .run = QuestHandler::ResetDailyQuests},
    StartUpStep{.pauseBefore = 0.1f, .run = CheckLoginAndSave},
};

void RunNextStep() {
  const StartUpStep& step = Service().stepsLeft.front();
  // Taken off before it runs, so a step that reaches `FinishStartUp` is not run twice. `step`
  // stays valid, as it refers to `kStartUp` and not to the span.
  Service().stepsLeft = Service().stepsLeft.subspan(1);
  step.run();
}

Task<> RunStartUp() {
  for (const StartUpStep& step : kStartUp) {
    co_await Seconds(step.pauseBefore);
    while (step.needsRecords && !DBController::IsInitialized()) {
      co_await Seconds(kRecordsPollInterval);
    }
    // The loop gives the pause and `stepsLeft` the step. They stay in line because `OnStart` and
    // `FinishStartUp` stop this task before they touch the list.
    RunNextStep();
  }
}

/// A day that begins while the game runs, on whatever screen, is opened as a start on it would
/// open it, and saved at once.
Task<> OpenEachNewDay() {
  for (;;) {
    co_await UtcMidnight();
    // The start-up has yet to reach its counter step, which makes the same check.
    if (!Service().recordsReached) continue;
    UserRecord().UserGameDB().CheckDailyReset();
    CheckLoginAndSave();
  }
}

}  // namespace

void QuestHandler::OnStart() {
  QuestService& service = Service();
  // Stopped first, or the former run would take steps off the new list.
  service.startUp.Stop();
  service.builtInTable = MissionData;
  service.stepsLeft = kStartUp;
  service.startUp = LaunchInApp(RunStartUp());
  service.newDays.Stop();
  service.newDays = LaunchInApp(OpenEachNewDay());
}

bool QuestHandler::IsReady() { return Service().recordsReached && Service().stepsLeft.empty(); }

void QuestHandler::FinishStartUp() {
  Service().startUp.Stop();
  while (!Service().stepsLeft.empty()) RunNextStep();
}

void QuestHandler::ResetDailyQuests() {
  if (gameQuestData()) gameQuest()->ResetDailyQuest();
}

void QuestHandler::UpdateGameQuestData() { UserRecord().UpdateGameQuestData(); }

std::shared_ptr<GameQuest> QuestHandler::gameQuest() { return Service().gameQuest; }

// Asking may itself reset the daily quests, when the stored stamp is of another day.
GameQuestData* QuestHandler::gameQuestData() {
  QuestService& service = Service();
  if (!service.gameQuest || !service.recordsReached) return nullptr;
  GameQuestData& stored = UserRecord().GameQuestDB();
  // A home screen may stay open over midnight: whatever is asked or counted after it goes to the
  // new day's quests, and yesterday's are offered no longer.
  if (!IsStampOfCurrentDay(stored.DailyTime)) service.gameQuest->ResetDailyQuest();
  return &stored;
}

}  // namespace sous
