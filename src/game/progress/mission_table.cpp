/*
 * Turns the comma-separated mission table into `MissionData` rows. The text is first converted to
 * JSON rows of text cells; each row is then read by going through the described members of
 * `MissionData` and parsing the column named like the member. Faults in the conversion, the
 * encoding or a cell leave here as `MissionTableError`. `ReadMissionTable` also chooses the source
 * and logs doubtful rewards, while `ParseMissionTable` does neither.
 */
#include "game/progress/mission_table.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <fmt/core.h>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/device/device.h"
#include "game/common/parse_number.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

std::optional<bool> ParseFlag(std::string_view text) {
  // Spreadsheets write these in capitals.
  if (boost::iequals(text, "true")) return true;
  if (boost::iequals(text, "false")) return false;
  return std::nullopt;
}

template <NamedEnum E>
std::optional<E> ParseNameOrNumber(std::string_view text) {
  const std::optional<int> number = ParseNumber<int>(text);
  // A number is turned into its name first, so both spellings pass through the same lookup, which
  // decides what the enum knows.
  return EnumFromName<E>(number ? EnumName(static_cast<E>(*number)) : std::string(text));
}

template <class T>
std::optional<T> ParseCell(const std::string& cell) {
  if constexpr (std::is_same_v<T, std::string>) {
    // Text keeps its outer spaces, while the other types are trimmed before parsing: " 5 " reads
    // as the number 5.
    return cell;
  } else if constexpr (std::is_same_v<T, bool>) {
    return ParseFlag(boost::trim_copy(cell));
  } else if constexpr (NamedEnum<T>) {
    return ParseNameOrNumber<T>(boost::trim_copy(cell));
  } else {
    return ParseNumber<T>(boost::trim_copy(cell));
  }
}

// Rebuilds a line for messages from its cells. It relies on the conversion having made every cell
// a string, and puts back no quoting that the file had.
std::string LineOf(const boost::json::object& row) {
  std::vector<std::string> cells;
  for (const auto& cell : row) cells.emplace_back(cell.value().as_string());
  return boost::join(cells, ",");
}

template <class T>
void ReadCell(const boost::json::object& row, std::string_view column, T& target) {
  const boost::json::value* cell = row.if_contains(column);
  // An absent column is not the same as an empty cell: the first leaves the member as it was
  // built, while the second is parsed, and for a flag is an error.
  if (!cell) return;
  std::optional<T> value = ParseCell<T>(std::string(cell->as_string()));
  if (!value) {
    throw MissionTableError(
        fmt::format("bad {} in {}", column, OutsideText(LineOf(row), kLongestOutsideLine)));
  }
  target = std::move(*value);
}

MissionData ReadRow(const boost::json::object& row) {
  MissionData mission;
  // The description of `MissionData` drives the reading, so a member added there is read from the
  // column of its name without a change here. Its type must be one that `ParseCell` can handle.
  boost::mp11::mp_for_each<DescribedMembers<MissionData>>(
      [&](auto member) { ReadCell(row, member.name, mission.*member.pointer); });
  return mission;
}

boost::json::value ToJsonRows(std::string_view text) {
  try {
    return ParseJson(UtilityManager::ConvertCsvFileToJsonObject(TextAsset{text}));
  } catch (const CsvError& error) {
    throw MissionTableError(error.what());
  } catch (const JsonError&) {
    // The conversion's JSON is well formed, but it passes the table's bytes through.
    throw MissionTableError("the text is not UTF-8");
  }
}

/// Also gives the complaints of the lines that it keeps, when asked to.
std::vector<MissionData> ParseRows(std::string_view text, std::vector<std::string>* complaints) {
  const boost::json::value rows = ToJsonRows(text);
  std::vector<MissionData> missions;
  for (const auto& row : rows.as_array()) {
    missions.push_back(ReadRow(row.as_object()));
    if (!complaints) continue;
    // The quest is still read, as the rest of its rewards may be sound.
    const std::string line = OutsideText(LineOf(row.as_object()), kLongestOutsideLine);
    // A value in `paid` is what the reward gives instead of the written amount; none means that
    // its word is unknown.
    for (const auto& [reward, paid] : RewardsNotAsWritten(missions.back().QuestRewards)) {
      complaints->push_back(
          paid ? fmt::format("reward {} cannot be paid as written, so it gives {}, in {}",
                             OutsideText(reward), *paid, line)
               : fmt::format("unknown reward {} in {}", OutsideText(reward), line));
    }
  }
  return missions;
}

}  // namespace

std::vector<MissionData> ParseMissionTable(std::string_view text) {
  return ParseRows(text, nullptr);
}

std::vector<MissionData> ReadMissionTable(std::string_view builtInName) {
  const Content& content = CurrentDevice().content;
  // The sources are tried in order: the content's own file, the copy in the application folder,
  // then the built-in text. Only a file that cannot be had leads to the next source; one that is
  // read but malformed throws.
  std::optional<std::string> file = content.Read(kMissionTableName);
  if (!file) {
    file = content.ReadFromApplicationFolder(fmt::format("StreamingAssets/{}", kMissionTableName));
  }
  std::vector<std::string> complaints;
  auto missions =
      ParseRows(file ? *file : content.BuiltInText(builtInName).value_or(""), &complaints);
  // Logged once the whole table has been read, so a table that fails on a later line logs none of
  // these.
  for (const std::string& complaint : complaints) {
    LogWarning("{}: {}", kMissionTableName, complaint);
  }
  return missions;
}

}  // namespace sous
