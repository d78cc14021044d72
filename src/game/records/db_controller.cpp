#include "game/records/db_controller.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/ranges.h>

#include "engine/app.h"
#include "engine/core/log.h"
#include "game/records/changed_members.h"
#include "game/records/repair.h"
#include "game/records/stored_value.h"

namespace sous {
namespace {

constexpr float kBarrierDelay = 1;
/// Of the members that loading has changed, those that its line names.
constexpr std::size_t kMostNamedMembers = 3;

struct Barrier {
  bool raised = false;
};

template <class Record>
void Assign(std::string_view key, Record& held, const Record& record) {
  if (&held != &record) held = record;
  DBController::Save(key, held);
}

struct Kept {
  std::string key;
  bool hasDroppedOne = false;
};

/// What the line of a kept text says of it.
std::string Told(const Kept& kept) {
  if (!kept.hasDroppedOne) return kept.key;
  return fmt::format(
      "{} (of those kept before, the oldest after the first is dropped, for {} are "
      "kept at most)",
      kept.key, DBKey::kMostKeptTexts);
}

/// Keeps the text, so that the player's progress can still be recovered by hand. A text kept
/// already is not kept again, a new one goes after the last, and the first is never written over.
/// Beyond the bound the oldest after the first goes, and each later one moves into the place
/// before it, so that the names in use stay as they were.
Kept KeepText(std::string_view key) {
  Store& store = CurrentDevice().store;
  std::string text = store.GetString(key).value_or("");
  std::vector<int> inUse;
  // One beyond the bound, which only a first kept under the last name can have needed.
  for (int number = 1; number <= DBKey::kMostKeptTexts + 1; ++number) {
    std::string keptKey = DBKey::Damaged(key, number);
    if (!store.HasKey(keptKey)) continue;
    if (store.GetString(keptKey) == text) return {std::move(keptKey)};
    inUse.push_back(number);
  }
  const int last = inUse.empty() ? 0 : inUse.back();
  if (last < DBKey::kMostKeptTexts || inUse.size() < 2) {
    std::string keptKey = DBKey::Damaged(key, last + 1);
    store.SetString(keptKey, std::move(text));
    return {std::move(keptKey)};
  }
  for (std::size_t place = 1; place + 1 < inUse.size(); ++place) {
    const std::string later = store.GetString(DBKey::Damaged(key, inUse[place + 1])).value_or("");
    store.SetString(DBKey::Damaged(key, inUse[place]), later);
  }
  std::string keptKey = DBKey::Damaged(key, last);
  store.SetString(keptKey, std::move(text));
  return {std::move(keptKey), true};
}

void SetAside(std::string_view key, std::string_view problem) {
  const Kept kept = KeepText(key);
  LogError("{} is damaged ({}): it is kept as {} and starts afresh", key, problem, Told(kept));
}

std::string Listed(const std::vector<std::string>& members) {
  const std::size_t named = std::min(members.size(), kMostNamedMembers);
  std::string list = fmt::format("{}", fmt::join(members.begin(), members.begin() + named, ", "));
  if (members.size() > named) list += fmt::format(" and {} more", members.size() - named);
  return list;
}

/// What loading has changed or dropped would be gone with the next save.
template <class Record>
void KeepTextOfChanges(std::string_view key, const Record& record) {
  const std::string stored = CurrentDevice().store.GetString(key).value_or("");
  const std::string kept = ToJson(record);
  // Nearly every record was written as it is read back, and is not parsed twice for it.
  if (kept == stored) return;
  const std::vector<std::string> changed = ChangedMembers(ParseJson(stored), ParseJson(kept));
  if (changed.empty()) return;
  LogWarning("{}: {} could not be kept as stored; the text is kept as {}", key, Listed(changed),
             Told(KeepText(key)));
}

template <class Record>
Record ReadRecord(std::string_view key) {
  try {
    if (std::optional<Record> record = DBController::LoadDataByKey<Record>(key)) {
      Repair(*record);
      KeepTextOfChanges(key, *record);
      return std::move(*record);
    }
    SetAside(key, "no text");
  } catch (const JsonError& error) {
    SetAside(key, error.what());
  }
  Record fresh;
  DBController::Save(key, fresh);
  return fresh;
}

}  // namespace

std::string DBKey::Damaged(std::string_view key, int number) {
  if (number == 1) return fmt::format("{}{}", key, kDamagedSuffix);
  return fmt::format("{}{}-{}", key, kDamagedSuffix, number);
}

bool DBController::IsInitialized() { return AppState<Barrier>().raised; }

void DBController::SetGAME_SETTING_DB(const GameSettingDB& record) {
  Assign(DBKey::GAME_SETTING_DB, settings, record);
}

void DBController::SetUSER_DB(const UserDB& record) { Assign(DBKey::USER_DB, user, record); }

void DBController::SetGAMEPLAY_DB(const GameplayDB& record) {
  Assign(DBKey::GAMEPLAY_DB, run, record);
}

void DBController::SetSHOP_DB(const ShopDB& record) { Assign(DBKey::SHOP_DB, shop, record); }

void DBController::SetFIREBASE_CONFIG_DB(const FirebaseConfigDB& record) {
  Assign(DBKey::FIREBASE_CONFIG_DB, remote, record);
}

void DBController::CheckDependency(std::string_view key,
                                   const std::function<void(std::string_view)>& onMissing) {
  if (!CurrentDevice().store.HasKey(key)) onMissing(key);
}

template <class Visitor>
void DBController::ForEachRecord(Visitor visit) {
  visit(DBKey::GAME_SETTING_DB, settings);
  visit(DBKey::USER_DB, user);
  visit(DBKey::GAMEPLAY_DB, run);
  visit(DBKey::SHOP_DB, shop);
  visit(DBKey::FIREBASE_CONFIG_DB, remote);
}

void DBController::OnInstanceCreated() {
  Initializing();
  App::Current().leaving.Add({this, &DBController::SaveAll});
}

void DBController::Initializing() {
  ForEachRecord([](std::string_view key, const auto& fresh) {
    CheckDependency(key, [&](std::string_view missing) { Save(missing, fresh); });
  });
  Launch(Load());
}

Task<> DBController::Load() {
  ForEachRecord(
      []<class Record>(std::string_view key, Record& held) { held = ReadRecord<Record>(key); });
  co_await Seconds(kBarrierDelay);
  AppState<Barrier>().raised = true;
}

void DBController::SaveAll() {
  ForEachRecord([](std::string_view key, const auto& record) { Save(key, record); });
}

}  // namespace sous
