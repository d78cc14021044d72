#include "game/records/db_controller.h"

#include <algorithm>
#include <cstddef>
#include <optional>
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
  /// The texts of the record that are kept now, this one among them.
  std::size_t count = 0;
  bool hasDroppedOne = false;
  /// Texts kept before it have taken the places before them, into one that was free.
  bool hasMovedSome = false;
};

/// What the line of a kept text says of it.
std::string Told(const Kept& kept) {
  if (kept.hasDroppedOne) {
    return fmt::format(
        "{} (of those kept before, the oldest after the first is dropped: {} are kept, the most "
        "that are)",
        kept.key, kept.count);
  }
  if (kept.hasMovedSome) {
    return fmt::format(
        "{} (those kept after a missing one move into the place before them: {} are kept)",
        kept.key, kept.count);
  }
  return kept.key;
}

/// One text kept from a record, under its number.
struct KeptText {
  int number = 0;
  std::optional<std::string> text;
};

/// The number for a text kept beside those kept already, whose numbers rise: the one after the
/// last, and at the bound the first that is free, for one may have been deleted by hand.
int NumberForOneMore(const std::vector<int>& numbers) {
  const int last = numbers.empty() ? 0 : numbers.back();
  if (last < DBKey::kMostKeptTexts) return last + 1;
  int free = 1;
  while (std::ranges::binary_search(numbers, free)) ++free;
  return free;
}

/// Keeps the text, so that the player's progress can still be recovered by hand. A text kept
/// already is not kept again, a new one goes after the last, and the first is never written over.
/// Where no number is left after the last, each text after a free one takes the place before it;
/// beyond the bound the oldest after the first goes the same way. So the texts stay oldest first,
/// and no name that was in use is left with a copy.
Kept KeepText(std::string_view key) {
  Store& store = CurrentDevice().store;
  std::string text = store.GetString(key).value_or("");
  std::vector<KeptText> before;
  // One beyond the bound, which an older build could write a second text under.
  for (int number = 1; number <= DBKey::kMostKeptTexts + 1; ++number) {
    std::string keptKey = DBKey::Damaged(key, number);
    if (!store.HasKey(keptKey)) continue;
    std::optional<std::string> keptText = store.GetString(keptKey);
    if (keptText == text) return {std::move(keptKey)};
    before.push_back({number, std::move(keptText)});
  }

  std::vector<int> numbers;
  std::vector<std::optional<std::string>> texts;
  for (const KeptText& kept : before) numbers.push_back(kept.number), texts.push_back(kept.text);
  texts.emplace_back(std::move(text));
  if (numbers.size() < static_cast<std::size_t>(DBKey::kMostKeptTexts)) {
    const int number = NumberForOneMore(numbers);
    numbers.insert(std::ranges::upper_bound(numbers, number), number);
  }
  Kept kept{.count = numbers.size()};
  kept.hasDroppedOne = texts.size() > numbers.size();
  if (kept.hasDroppedOne) texts.erase(texts.begin() + 1);

  for (std::size_t place = 0; place < numbers.size(); ++place) {
    const auto held = std::ranges::find(before, numbers[place], &KeptText::number);
    if (held != before.end() && held->text == texts[place]) continue;
    if (place + 1 < numbers.size()) kept.hasMovedSome = true;
    store.SetString(DBKey::Damaged(key, numbers[place]), texts[place].value_or(""));
  }
  kept.key = DBKey::Damaged(key, numbers.back());
  return kept;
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
