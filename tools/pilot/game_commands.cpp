#include "pilot/game_commands.h"

#include <array>
#include <map>

#include <boost/json/parse.hpp>

namespace sous {
namespace {

namespace json = boost::json;

/// A text that is no JSON is given as it stands.
json::value StoredAsJson(const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  const auto& text = std::get<std::string>(value);
  json::error_code error;
  json::value record = json::parse(text, error);
  return error ? json::value(text) : record;
}

void RunRecord(Driver& driver, Arguments& arguments, json::object& answer) {
  const StoredValues& stored = driver.device.store.Committed();
  const auto found = stored.find(arguments.Word("KEY"));
  arguments.End();
  answer["value"] = found == stored.end() ? json::value() : StoredAsJson(found->second);
}

void RunAds(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  using enum HouseAdvertising::Condition;
  const std::map<std::string_view, HouseAdvertising::Condition> conditions{
      {"ok", Ok}, {"no-fill", NoFill}, {"fail", Fail}};
  const auto found = conditions.find(arguments.Word("the condition"));
  arguments.End();
  if (found == conditions.end()) throw std::invalid_argument("ads takes ok, no-fill or fail");
  driver.device.ads.condition = found->second;
}

constexpr auto kGameCommands = std::to_array<Command>({
    {"record", RunRecord},
    {"ads", RunAds},
});

}  // namespace

std::span<const Command> GameCommands() { return kGameCommands; }

void DescribeGame(Driver& driver, json::object& state) {
  json::array& events = state["events"].emplace_array();
  for (const auto& [name, value] : driver.device.analytics.Take()) {
    events.push_back(json::array{name, value});
  }
}

}  // namespace sous
