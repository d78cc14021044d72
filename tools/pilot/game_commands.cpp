/*
 * Holds the commands and the parts of the state answer that need the game's own classes.
 * GameCommands hands its table to the general lookup, and DescribeGame fills in the state. Cells
 * are read through TakeCell, which refuses when there is no board; ScreenPointOfCell and PlayMove
 * rely on that, as they use the board instance without a check.
 */
#include "pilot/game_commands.h"

#include <array>
#include <cmath>
#include <map>

#include <boost/json/parse.hpp>

#include "engine/core/json_writer.h"
#include "game/guide/tutorial_manager.h"
#include "game/play/board/board_controller.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/gameplay_controller.h"
#include "game/records/gameplay_db.h"
#include "pilot/board_player.h"
#include "pilot/running_game.h"

namespace sous {
namespace {

namespace json = boost::json;

/// A text that is no JSON is given as it stands.
json::value StoredAsJson(const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  const auto& text = std::get<std::string>(value);
  json::error_code error;
  // A stored text of 12 comes out as the number 12, while a text such as abc fails to parse and
  // stays a string.
  json::value record = json::parse(text, error);
  return error ? json::value(text) : record;
}

void RunRecord(Driver& driver, Arguments& arguments, json::object& answer) {
  const StoredValue* stored = driver.device.store.FindCommitted(arguments.Word("KEY"));
  arguments.End();
  // A key for which nothing is found is answered with null and not refused.
  answer["value"] = stored ? StoredAsJson(*stored) : json::value();
}

void RunAds(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  using enum HouseAdvertising::Condition;
  const std::map<std::string_view, HouseAdvertising::Condition> conditions{
      {"ok", Ok}, {"no-fill", NoFill}, {"fail", Fail}};
  const auto found = conditions.find(arguments.Word("the condition"));
  arguments.End();
  // Checked after End, so "ads ok now" is refused for its extra word and an unknown condition for
  // itself, both before the device is touched.
  if (found == conditions.end()) throw std::invalid_argument("ads takes ok, no-fill or fail");
  driver.device.ads.condition = found->second;
}

Vec2i BoardSize() {
  const Ref<BoardController> board = BoardController::Instance();
  // A board that exists but has no columns yet counts as none; otherwise the last column would be
  // -1.
  if (!board || board->BoardSize().x == 0) throw std::invalid_argument("there is no board");
  return board->BoardSize();
}

Vec2i TakeCell(Arguments& arguments) {
  // On a board of 8 by 10 the last cell is 7, 9, so COL runs from 0 to 7 and ROW from 0 to 9.
  const Vec2i last = BoardSize() - 1;
  return {arguments.Number("COL", 0, last.x), arguments.Number("ROW", 0, last.y)};
}

void RunCell(Driver& /*driver*/, Arguments& arguments, json::object& answer) {
  const Vec2 point = ScreenPointOfCell(TakeCell(arguments));
  arguments.End();
  answer["x"] = std::lround(point.x);
  answer["y"] = std::lround(point.y);
}

void RunDrag(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  // "drag 2 0 5" drags from column 2 of row 0 to column 5. Just the ranges are checked here;
  // whether a block lies there and can go that far is left to the game, as with a player's finger.
  const BoardMove move{TakeCell(arguments), arguments.Number("TO_COL", 0, BoardSize().x - 1)};
  arguments.End();
  PlayMove(driver, move);
}

void DescribeBoard(json::object& state) {
  // Set before the early return, so the answer has these members even when no board exists.
  state["game"] = state["board"] = state["order"] = nullptr;
  state["preview"].emplace_array();
  if (!BoardController::HasInstance()) return;
  state["game"] = EnumName(GameplayController::GameState());
  state["board"] = EnumName(BoardController::BoardState());
  state["order"] = EnumName(CustomerController::customerOrderState());
  for (const IngredientSpawn& spawn : BoardController::Instance()->LstSpawn()) {
    IngredientBoardDB entry(spawn.BlockType, spawn.IngredientType, spawn.GridSpawn, spawn.Size);
    // The constructor takes no booster type, so it is set separately. The preview thus has the
    // same form as the blocks in the stored record.
    entry.boosterType = spawn.BoosterType;
    state["preview"].as_array().push_back(ParseJson(ToJson(entry)));
  }
}

constexpr auto kGameCommands = std::to_array<Command>({
    {"cell", RunCell},
    {"drag", RunDrag},
    {"record", RunRecord},
    {"ads", RunAds},
});

}  // namespace

std::span<const Command> GameCommands() { return kGameCommands; }

void DescribeGame(Driver& driver, json::object& state) {
  DescribeBoard(state);
  const Ref<TutorialSequenceBase> tutorial = TutorialManager::CurTutorialSeq();
  // 0 stands for no running tutorial.
  state["tutorial"] = tutorial ? tutorial->TutorialId() : 0;
  json::array& popups = state["popups"].emplace_array();
  for (const PopupType type : OpenPopups()) popups.emplace_back(EnumName(type));
  json::array& events = state["events"].emplace_array();
  for (const auto& [name, value] : driver.device.analytics.Take()) {
    // Pairs in an array and not members of an object, so an event that occurs twice is kept twice
    // and in order.
    events.push_back(json::array{name, value});
  }
}

}  // namespace sous
