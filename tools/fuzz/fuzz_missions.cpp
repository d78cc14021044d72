// The input is the mission table.

#include <string>

#include "fuzz/mutators.h"
#include "fuzz/tour.h"
#include "game/progress/mission_table.h"
#include "game/progress/quest_handler.h"
#include "platform/assets/files.h"

namespace sous {
namespace {

constexpr int kByteChangeRate = 3;
constexpr int kFreshTableRate = 8;
constexpr int kMostCellChanges = 4;

/// The start and the length of a cell or, in the rewards, of a word.
std::pair<std::size_t, std::size_t> AnyWord(std::string_view table, Dice& dice) {
  constexpr std::string_view kSeparators = ",; \n";
  // A position on a separator picks the word after it: in "a,bc" both 1 and 3 give start 2. With
  // no separator at or before the position, the search gives npos, and adding one wraps it to 0.
  const std::size_t start =
      table.find_last_of(kSeparators, dice.Range(0, static_cast<int>(table.size()))) + 1;
  // The minimum stands in for a missing closing separator, so the last word ends with the table.
  // Between two adjacent separators the length is 0, and a replacement then fills an empty cell.
  return {start, std::min(table.find_first_of(kSeparators, start), table.size()) - start};
}

std::string MutateTable(std::string table, unsigned seed) {
  static const std::string kReal = ReadFile(FindAssetFolder() / kMissionTableName).value();
  Dice dice(seed);
  if (table.empty() || dice.OneIn(kFreshTableRate)) table = kReal;
  if (dice.OneIn(kByteChangeRate)) return MutateBytes(table);
  for (int left = dice.RangeInclusive(1, kMostCellChanges); left > 0; --left) {
    const auto [start, length] = AnyWord(table, dice);
    const auto [realStart, realLength] = AnyWord(kReal, dice);
    // The copied word may come from any column of the real table, so a well-formed value can land
    // where another kind is expected.
    table.replace(
        start, length,
        dice.OneIn(2) ? std::to_string(AwkwardNumber(dice)) : kReal.substr(realStart, realLength));
  }
  return table;
}

void PlayWithTable(std::string_view table) {
  try {
    // Only the parser's own error counts as a refusal, and anything else it throws goes on to
    // libFuzzer. The result is dropped, since the game is given the text itself.
    ParseMissionTable(table);
  } catch (const MissionTableError&) {
    return;
  }

  Tour tour;
  tour.game.device.content.files[std::string(kMissionTableName)] = table;
  tour.game.LaunchAtHome();
  QuestHandler::FinishStartUp();
  QuestHandler::AddTotalGame();
  QuestHandler::AddTotalWatchRewardAd();
  tour.Visit("ButtonQuest");
  for (const QuestType type : {QuestType::DailyQuest, QuestType::AchievementQuest}) {
    // Claimed without asking whether the quest is finished, so unearned claims are tried as well.
    for (const auto& quest : QuestHandler::GetQuests(type)) QuestHandler::ClaimQuest(*quest);
  }
  // The second launch takes place one day later, so that what was stored on one date is met on the
  // next.
  tour.game.device.clock.SetUtc(tour.game.device.clock.UtcNow() + std::chrono::days(1));
  tour.game.LaunchAtHome();
  tour.Visit("ButtonQuest");
  tour.game.Quit();
}

}  // namespace
}  // namespace sous

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  return sous::WriteInput(sous::MutateTable(std::string(sous::AsText(data, size)), seed),
                          {data, room});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sous::PlayWithTable(sous::AsText(data, size));
  return 0;
}
